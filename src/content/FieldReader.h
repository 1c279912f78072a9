#pragma once
// Reads an authored record from JSON through the record's own field table (its VisitFields), so that
// the names a record declares are the keys its file uses and no second list of them exists. A key left
// out keeps the fresh-record value. Strict: an unknown key, a value of the wrong type, a number out of
// range, a picture whose icon the game does not embed or a colour that is not "#RRGGBB[AA]" is an error
// naming the file, the record and the field. Reading goes on after an error, so that one pass reports
// every fault. A record may list keys it no longer has (`kRetiredFields`): older files that still carry
// one load, and the value is passed over.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/ContentError.h"
#include "content/EnumNames.h"
#include "core/PictureRef.h"

namespace zv {

using IconNames = std::set<std::string, std::less<>>;

template <typename T>
concept HasFieldTable = requires(T& record) {
  T::VisitFields(record, [](const char*, auto&) {});
};

template <typename T>
concept HasRetiredFields = requires {
  {T::kRetiredFields.begin()};
};

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// A colour as the content writes it: "#RRGGBB" or "#RRGGBBAA".
bool IsColourText(const std::string& text);

class FieldReader {
 public:
  FieldReader(std::string file, std::string record, const IconNames& icons, ContentErrors& errors)
      : file_(std::move(file)), record_(std::move(record)), icons_(icons), errors_(errors) {}

  template <typename T>
  void ReadRecord(const nlohmann::json& json, T& record) {
    Read(json, record, "");
  }

  void Fail(const std::string& field, std::string message) {
    errors_.push_back({file_, record_, field, std::move(message)});
  }

 private:
  static std::string Join(const std::string& path, const char* name) {
    return path.empty() ? std::string(name) : path + "." + name;
  }

  template <typename T>
  void Read(const nlohmann::json& json, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) return WrongType(json, path, "true or false");
      out = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      if (!json.is_number_integer()) return WrongType(json, path, "a whole number");
      if (json.is_number_unsigned() ? json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<T>::max())
                                    : json.get<std::int64_t>() < std::int64_t(std::numeric_limits<T>::min()) ||
                                          json.get<std::int64_t>() > std::int64_t(std::numeric_limits<T>::max()))
        return Fail(path, "the number " + json.dump() + " is out of range");
      out = static_cast<T>(json.is_number_unsigned() ? std::int64_t(json.get<std::uint64_t>())
                                                     : json.get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) return WrongType(json, path, "a number");
      const double value = json.get<double>();
      if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<T>::max()))
        return Fail(path, "the number " + json.dump() + " is out of range");
      out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) return WrongType(json, path, "a text");
      out = json.get<std::string>();
    } else if constexpr (NamedEnum<T>) {
      ReadEnum(json, out, path);
    } else if constexpr (IsVector<T>::value) {
      if (!json.is_array()) return WrongType(json, path, "a list");
      out.assign(json.size(), typename T::value_type{});
      for (std::size_t i = 0; i < json.size(); ++i) Read(json[i], out[i], path + "[" + std::to_string(i) + "]");
    } else if constexpr (HasFieldTable<T>) {
      ReadFields(json, out, path);
      if constexpr (std::is_same_v<T, PictureRef>) CheckPicture(out, path);
    } else {
      static_assert(!sizeof(T), "the content reader has no rule for this field type");
    }
  }

  template <typename T>
  void ReadFields(const nlohmann::json& json, T& out, const std::string& path) {
    if (!json.is_object()) return WrongType(json, path, "an object");
    std::set<std::string, std::less<>> names;
    T::VisitFields(out, [&](const char* name, auto&) { names.emplace(name); });
    if constexpr (HasRetiredFields<T>)
      for (const std::string_view retired : T::kRetiredFields) names.emplace(retired);
    for (const auto& [key, value] : json.items())
      if (!names.contains(key)) Fail(Join(path, key.c_str()), "unknown key");
    T::VisitFields(out, [&](const char* name, auto& field) {
      if (const auto it = json.find(name); it != json.end()) Read(*it, field, Join(path, name));
    });
  }

  // A name of the enumeration; a flag enumeration also takes a list of names, which it combines.
  template <NamedEnum T>
  void ReadEnum(const nlohmann::json& json, T& out, const std::string& path) {
    const auto one = [&](const nlohmann::json& name, const std::string& at) -> std::optional<T> {
      if (!name.is_string()) {
        WrongType(name, at, "a name");
        return std::nullopt;
      }
      const std::optional<T> value = ParseEnum<T>(name.get<std::string>());
      if (!value) Fail(at, "'" + name.get<std::string>() + "' is not one of the names this field takes");
      return value;
    };
    if constexpr (FlagEnum<T>) {
      if (json.is_array()) {
        std::underlying_type_t<T> bits = 0;
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
          const std::optional<T> value = one(json[i], path + "[" + std::to_string(i) + "]");
          ok = ok && value.has_value();
          if (value) bits |= static_cast<std::underlying_type_t<T>>(*value);
        }
        if (ok) out = static_cast<T>(bits);
        return;
      }
    }
    if (const std::optional<T> value = one(json, path)) out = *value;
  }

  void WrongType(const nlohmann::json& json, const std::string& path, const char* expected) {
    Fail(path, std::string("expected ") + expected + ", found " + json.type_name());
  }

  void CheckPicture(const PictureRef& picture, const std::string& path);

  std::string file_;
  std::string record_;
  const IconNames& icons_;
  ContentErrors& errors_;
};

}  // namespace zv
