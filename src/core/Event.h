#pragma once
// A multicast event. Subscribing gives a Connection that unsubscribes when destroyed, so a listener
// that dies first never dangles. Handlers may subscribe or unsubscribe while the event is raised;
// a handler added during a raise is first called by the next raise.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zv {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (disconnect_) std::exchange(disconnect_, nullptr)();
  }

 private:
  std::function<void()> disconnect_;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Connection Subscribe(Handler handler) {
    int id = state_->nextId++;
    state_->slots.push_back({id, std::make_shared<Handler>(std::move(handler))});
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto state = weak.lock()) {
        std::erase_if(state->slots, [id](const Slot& s) { return s.id == id; });
      }
    });
  }

  void operator()(Args... args) const {
    // Copy the slots so that handlers can change the list; skip those removed meanwhile.
    std::vector<Slot> snapshot = state_->slots;
    for (const Slot& slot : snapshot) {
      if (!Contains(slot.id)) continue;
      (*slot.handler)(args...);
    }
  }

  std::size_t Count() const { return state_->slots.size(); }

 private:
  struct Slot {
    int id;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Slot> slots;
    int nextId = 1;
  };

  bool Contains(int id) const {
    for (const Slot& s : state_->slots)
      if (s.id == id) return true;
    return false;
  }

  std::shared_ptr<State> state_;
};

}  // namespace zv
