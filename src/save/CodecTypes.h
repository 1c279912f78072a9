/*
 * Maps C++ field types to their stream form at compile time. The concepts sort a type into a kind,
 * and from that TypeName, TypeOf and MetaOf derive its name, its declared type and its class
 * layout. ShapeVisitor and ZeroVisitor walk a record's own field list, so changing a field there
 * changes both the described layout and what gets zeroed. An unsupported field type stops the
 * build in TypeName.
 */
#pragma once
// The stored-record vocabulary the stream codec works over: the kinds of field types, each record's
// class metadata, and zeroing (what a record read from a stream holds before its members are
// applied). Codec.h puts the writer and the reader on top of it.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "save/Nrbf.h"
#include "save/Stored.h"

namespace zv::codec {

// The library name written with the game's own types; readers ignore it.
inline constexpr const char* kGameLibrary = "Zivarevovazo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

using nrbf::BinaryType;
using nrbf::ClassMeta;
using nrbf::PrimitiveType;
using nrbf::StreamError;
using nrbf::TypeInfo;
using nrbf::Value;

// ---------------------------------------------------------------------------------------------------
// Kinds of field types

template <typename T>
struct PrimitiveOf {
  // The default marks a type as not primitive. A new primitive needs a specialisation here and a
  // case in PrimitiveName, which otherwise calls it System.Object.
  static constexpr PrimitiveType value = PrimitiveType::None;
};
template <>
struct PrimitiveOf<bool> {
  static constexpr PrimitiveType value = PrimitiveType::Boolean;
};
template <>
struct PrimitiveOf<std::uint8_t> {
  static constexpr PrimitiveType value = PrimitiveType::Byte;
};
template <>
struct PrimitiveOf<std::int32_t> {
  static constexpr PrimitiveType value = PrimitiveType::Int32;
};
template <>
struct PrimitiveOf<std::int64_t> {
  static constexpr PrimitiveType value = PrimitiveType::Int64;
};
template <>
struct PrimitiveOf<float> {
  static constexpr PrimitiveType value = PrimitiveType::Single;
};
template <>
struct PrimitiveOf<double> {
  static constexpr PrimitiveType value = PrimitiveType::Double;
};
template <>
struct PrimitiveOf<DateTime> {
  static constexpr PrimitiveType value = PrimitiveType::DateTime;
};

template <typename T>
concept Primitive = PrimitiveOf<T>::value != PrimitiveType::None;
// An enumeration counts only once StreamEnumName is specialised for it; without a stream name it
// fits no kind.
template <typename T>
concept StreamEnum = std::is_enum_v<T> && requires {
  StreamEnumName<T>::value;
};
// Having a kStreamName is what makes a class a record, so DateTime and the containers stay out.
template <typename T>
concept Record = std::is_class_v<T> && requires {
  T::kStreamName;
};

template <typename T>
struct IsList : std::false_type {
  using Element = void;
};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {
  using Element = T;
};
template <typename T>
struct IsArray : std::false_type {
  using Element = void;
};
// Matches the Array wrapper and not std::vector, which keeps arrays and lists apart although both
// hold a sequence of elements.
template <typename T>
struct IsArray<Array<T>> : std::true_type {
  using Element = T;
};
template <typename T>
struct IsOptional : std::false_type {
  using Element = void;
};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {
  using Element = T;
};

template <typename T>
concept List = IsList<T>::value;
template <typename T>
concept ArrayField = IsArray<T>::value;
// Only records can be optional; an optional primitive or string fits no kind.
template <typename T>
concept OptionalRecord = IsOptional<T>::value && Record<typename IsOptional<T>::Element>;

inline const char* PrimitiveName(PrimitiveType p) {
  switch (p) {
    case PrimitiveType::Boolean:
      return "System.Boolean";
    case PrimitiveType::Byte:
      return "System.Byte";
    case PrimitiveType::Int32:
      return "System.Int32";
    case PrimitiveType::Int64:
      return "System.Int64";
    case PrimitiveType::Single:
      return "System.Single";
    case PrimitiveType::Double:
      return "System.Double";
    case PrimitiveType::DateTime:
      return "System.DateTime";
    default:
      return "System.Object";
  }
}

// Whether a type belongs to the game's library rather than the framework's.
template <typename T>
constexpr bool IsGameType() {
  // An array belongs where its element does, but a list is always a framework type, even a list of
  // game records: the game's library then appears only inside its generic argument.
  if constexpr (StreamEnum<T> || Record<T> || OptionalRecord<T>)
    return true;
  else if constexpr (ArrayField<T>)
    return IsGameType<typename IsArray<T>::Element>();
  else
    return false;
}

// The full type name, without library.
template <typename T>
std::string TypeName();
// The name as a generic argument spells it: with its library.
template <typename T>
std::string QualifiedName() {
  // Works together with TypeName: a list of lists spells the inner list in full, with its own
  // argument and library, inside the outer brackets.
  return TypeName<T>() + ", " + (IsGameType<T>() ? kGameLibrary : kSystemLibrary);
}

// An optional record has the plain name of its record, since in the stream it differs only by
// being allowed to be null. The final assertion depends on T, so it fires only when an unsupported
// type is really used.
template <typename T>
std::string TypeName() {
  if constexpr (Primitive<T>)
    return PrimitiveName(PrimitiveOf<T>::value);
  else if constexpr (std::is_same_v<T, std::string>)
    return "System.String";
  else if constexpr (StreamEnum<T>)
    return StreamEnumName<T>::value;
  else if constexpr (Record<T>)
    return T::kStreamName;
  else if constexpr (OptionalRecord<T>)
    return TypeName<typename IsOptional<T>::Element>();
  else if constexpr (List<T>) {
    return "System.Collections.Generic.List`1[[" + QualifiedName<typename IsList<T>::Element>() + "]]";
  } else if constexpr (ArrayField<T>)
    return TypeName<typename IsArray<T>::Element>() + "[]";
  else
    static_assert(sizeof(T) == 0, "not a stored field type");
}

// The declared type of a member (or of array elements) holding a T.
template <typename T>
TypeInfo TypeOf() {
  TypeInfo t;
  if constexpr (Primitive<T>) {
    t.binary = BinaryType::Primitive;
    t.primitive = PrimitiveOf<T>::value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    t.binary = BinaryType::String;
  } else if constexpr (ArrayField<T> && Primitive<typename IsArray<T>::Element>) {
    // Arrays of primitives and of strings have type codes of their own and need no class name, so
    // they must be caught before the general branch. An array of records lands there, named like
    // its record with [] added.
    t.binary = BinaryType::PrimitiveArray;
    t.primitive = PrimitiveOf<typename IsArray<T>::Element>::value;
  } else if constexpr (ArrayField<T> && std::is_same_v<typename IsArray<T>::Element, std::string>) {
    t.binary = BinaryType::StringArray;
  } else {
    t.binary = IsGameType<T>() ? BinaryType::Class : BinaryType::SystemClass;
    t.className = TypeName<T>();
    // The library goes with game types only; a SystemClass is described by its name alone.
    if (IsGameType<T>()) t.library = kGameLibrary;
  }
  return t;
}

// Used for integer fields that stand for an enumeration: TypeOf would see the std::int32_t and
// declare a plain Int32.
inline TypeInfo EnumTypeOf(const char* enumName) {
  TypeInfo t;
  t.binary = BinaryType::Class;
  t.className = enumName;
  t.library = kGameLibrary;
  return t;
}

// ---------------------------------------------------------------------------------------------------
// Class metadata

struct ShapeVisitor {
  ClassMeta& meta;
  template <typename T>
  void operator()(const char* name, T&) {
    // Names and types are appended in pairs, so one index serves both lists; the reader's root
    // matching relies on that.
    meta.memberNames.emplace_back(name);
    meta.memberTypes.push_back(TypeOf<T>());
  }
  void operator()(const char* name, std::int32_t&, const char* enumName) {
    meta.memberNames.emplace_back(name);
    meta.memberTypes.push_back(EnumTypeOf(enumName));
  }
};

inline ClassMeta MakeEnumMeta(std::string name) {
  ClassMeta meta;
  meta.name = std::move(name);
  meta.library = kGameLibrary;
  meta.typed = true;
  // One Int32 member holds the number, under the name that the reader's EnumBits looks up.
  meta.memberNames = {"value__"};
  TypeInfo value;
  value.binary = BinaryType::Primitive;
  value.primitive = PrimitiveType::Int32;
  meta.memberTypes = {value};
  return meta;
}

template <typename T>
const ClassMeta& MetaOf() {
  // Built once per type on first use; later calls return the same object, so the reference stays
  // valid.
  static const ClassMeta meta = [] {
    ClassMeta m;
    m.name = TypeName<T>();
    m.typed = true;
    if constexpr (StreamEnum<T>) {
      m = MakeEnumMeta(m.name);
    } else if constexpr (Record<T>) {
      m.library = kGameLibrary;
      ShapeVisitor shape{m};
      // Fields needs an object to refer to; only the types of its members are used, not their
      // values.
      T sample;
      T::Fields(shape, sample);
    } else if constexpr (List<T>) {
      m.system = true;
      // The order counts: the reader passes 0 and 1 as hints for _items and _size.
      m.memberNames = {"_items", "_size", "_version"};
      // _items is declared as an array of the element type, so a list of Int32 gets a primitive
      // array and a list of records a class array.
      m.memberTypes = {TypeOf<Array<typename IsList<T>::Element>>(), TypeOf<std::int32_t>(), TypeOf<std::int32_t>()};
    }
    return m;
  }();
  return meta;
}

const ClassMeta& FlagsMeta(const char* enumName);

// ---------------------------------------------------------------------------------------------------
// Zeroing: what a record read from a stream holds before its members are applied.

struct ZeroVisitor {
  template <typename T>
  void operator()(const char*, T& field) {
    // This ignores the record's own default initialisers: a field that starts at 1 in a new record
    // becomes 0.
    if constexpr (Primitive<T> || StreamEnum<T>)
      field = T{};
    else if constexpr (OptionalRecord<T>)
      field.reset();
    else
      field.clear();  // strings, lists, arrays
  }
  void operator()(const char*, std::int32_t& field, const char*) { field = 0; }
};

template <Record R>
R Zeroed() {
  // The constructor runs first and the field list is then wiped, so a member left out of Fields
  // keeps its constructor value.
  R r;
  ZeroVisitor zero;
  R::Fields(zero, r);
  return r;
}

}  // namespace zv::codec
