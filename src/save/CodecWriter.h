#pragma once
// Writing a stored record as a whole stream, in the framework's own layout (see Codec.h).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "save/CodecTypes.h"

namespace zv::codec {

// ---------------------------------------------------------------------------------------------------
// Writing

class Emitter {
 public:
  static constexpr std::int32_t kRootId = 1;
  static constexpr std::int32_t kLibraryId = 2;

  template <Record R>
  std::vector<std::uint8_t> Run(const R& root) {
    w_.Bytes().reserve(1 << 20);
    w_.Header(kRootId);
    w_.Library(kLibraryId, kGameLibrary);
    WriteRecord(kRootId, root);
    // Objects are written in the order they were first referred to.
    // Writing an object may queue more, so the list is walked by index as it grows.
    for (std::size_t i = 0; i < pending_.size(); ++i) {  // NOLINT(modernize-loop-convert)
      const Pending next = pending_[i];
      next.write(*this, next.value, next.id);
    }
    w_.End();
    return std::move(w_.Bytes());
  }

 private:
  struct MemberVisitor {
    Emitter& e;
    template <typename T>
    void operator()(const char*, const T& field) {
      e.Member(field);
    }
    void operator()(const char*, const std::int32_t& field, const char* enumName) {
      e.EnumValue(FlagsMeta(enumName), field);
    }
  };

  std::int32_t Reserve() { return nextId_++; }

  template <typename T>
  void Primitive(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
      const std::uint64_t bits =
          static_cast<std::uint64_t>(value.Ticks()) | (static_cast<std::uint64_t>(value.Kind()) << 62);
      w_.Raw(&bits, 8);
    } else if constexpr (std::is_same_v<T, bool>) {
      w_.Byte(value ? 1 : 0);
    } else {
      w_.Raw(&value, sizeof(T));
    }
  }

  // Equal texts are written once; the views point into the records being written.
  void String(const std::string& s) {
    auto [it, added] = strings_.emplace(std::string_view(s), 0);
    if (!added) {
      w_.Reference(it->second);
      return;
    }
    it->second = Reserve();
    w_.StringObject(it->second, s);
  }

  void EnumValue(const ClassMeta& meta, std::int32_t value) {
    w_.ClassHeader(Reserve(), meta, kLibraryId);
    w_.Int32(value);
  }

  // An object written after the current one; the value lives in the caller's records.
  struct Pending {
    void (*write)(Emitter&, const void*, std::int32_t);
    const void* value;
    std::int32_t id;
  };
  template <typename T, void (Emitter::*Write)(std::int32_t, const T&)>
  void Later(const T& value) {
    const std::int32_t id = Reserve();
    w_.Reference(id);
    pending_.push_back(
        {[](Emitter& e, const void* v, std::int32_t at) { (e.*Write)(at, *static_cast<const T*>(v)); }, &value, id});
  }

  template <typename T>
  void Member(const T& value) {
    if constexpr (codec::Primitive<T>) {
      Primitive(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      String(value);
    } else if constexpr (StreamEnum<T>) {
      EnumValue(MetaOf<T>(), static_cast<std::int32_t>(value));
    } else if constexpr (Record<T>) {
      Later<T, &Emitter::WriteRecord<T>>(value);
    } else if constexpr (OptionalRecord<T>) {
      if (value)
        Member(*value);
      else
        w_.Null();
    } else if constexpr (List<T>) {
      Later<T, &Emitter::WriteList<T>>(value);
    } else if constexpr (ArrayField<T>) {
      // An array that holds nothing is stored absent, as the records' constructors leave such fields.
      if (value.empty())
        w_.Null();
      else
        Later<T, &Emitter::WriteArray<T>>(value);
    }
  }

  template <typename R>
  void WriteRecord(std::int32_t id, const R& r) {
    w_.ClassHeader(id, MetaOf<R>(), kLibraryId);
    MemberVisitor members{*this};
    R::Fields(members, r);
  }

  template <typename L>
  void WriteList(std::int32_t id, const L& list) {
    w_.ClassHeader(id, MetaOf<L>(), kLibraryId);
    Later<L, &Emitter::WriteItems<L>>(list);
    w_.Int32(static_cast<std::int32_t>(list.size()));
    w_.Int32(0);  // _version
  }

  template <typename L>
  void WriteItems(std::int32_t id, const L& list) {
    using Element = typename IsList<L>::Element;
    WriteElements<Element>(id, std::span<const Element>(list));
  }

  template <typename A>
  void WriteArray(std::int32_t id, const A& array) {
    using Element = typename IsArray<A>::Element;
    WriteElements<Element>(id, std::span<const Element>(array));
  }

  template <typename E>
  void WriteElements(std::int32_t id, std::span<const E> items) {
    const auto length = static_cast<std::int32_t>(items.size());
    if constexpr (codec::Primitive<E>) {
      w_.Record(nrbf::RecordType::ArraySinglePrimitive);
      w_.Int32(id);
      w_.Int32(length);
      w_.Byte(static_cast<std::uint8_t>(PrimitiveOf<E>::value));
      for (const E& e : items) Primitive(e);
    } else if constexpr (std::is_same_v<E, std::string>) {
      w_.Record(nrbf::RecordType::ArraySingleString);
      w_.Int32(id);
      w_.Int32(length);
      // Empty entries are stored absent, as in the records' legacy text arrays.
      std::int32_t nulls = 0;
      for (const std::string& s : items) {
        if (s.empty()) {
          ++nulls;
          continue;
        }
        w_.Nulls(nulls);
        nulls = 0;
        String(s);
      }
      w_.Nulls(nulls);
    } else {
      w_.Record(nrbf::RecordType::BinaryArray);
      w_.Int32(id);
      w_.Byte(static_cast<std::uint8_t>(ArrayField<E> ? nrbf::BinaryArrayType::Jagged : nrbf::BinaryArrayType::Single));
      w_.Int32(1);
      w_.Int32(length);
      const TypeInfo element = TypeOf<E>();
      w_.Byte(static_cast<std::uint8_t>(element.binary));
      w_.TypeAdditional(element, kLibraryId);
      for (const E& e : items) Member(e);
    }
  }

  nrbf::RecordWriter w_;
  std::int32_t nextId_ = kLibraryId + 1;
  std::vector<Pending> pending_;
  std::unordered_map<std::string_view, std::int32_t> strings_;
};

// Writes a whole stream whose root is the given record.
template <Record R>
std::vector<std::uint8_t> Write(const R& root) {
  return Emitter().Run(root);
}

}  // namespace zv::codec
