#pragma once
// Typed reading and writing of stored records over the record format of Nrbf.h. Every record's one
// field list (`Fields`, see Stored.h) drives four visitors: the stream type description, zeroing,
// writing and reading.
//
// Writing follows the framework's own layout: reference-type members (records, lists, arrays, strings)
// as separate objects, enumerations inline, a list as the generic List`1 class with _items, _size and
// _version. Reading binds only the game's known types and checks each value's kind and class name: a
// record read takes the members it knows by name and leaves the rest zero; a root (ReadRoot) starts from
// its constructor and takes a member only when both name and type match.
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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
template <typename T>
concept StreamEnum = std::is_enum_v<T> && requires {
  StreamEnumName<T>::value;
};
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
  return TypeName<T>() + ", " + (IsGameType<T>() ? kGameLibrary : kSystemLibrary);
}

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
    t.binary = BinaryType::PrimitiveArray;
    t.primitive = PrimitiveOf<typename IsArray<T>::Element>::value;
  } else if constexpr (ArrayField<T> && std::is_same_v<typename IsArray<T>::Element, std::string>) {
    t.binary = BinaryType::StringArray;
  } else {
    t.binary = IsGameType<T>() ? BinaryType::Class : BinaryType::SystemClass;
    t.className = TypeName<T>();
    if (IsGameType<T>()) t.library = kGameLibrary;
  }
  return t;
}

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
  meta.memberNames = {"value__"};
  TypeInfo value;
  value.binary = BinaryType::Primitive;
  value.primitive = PrimitiveType::Int32;
  meta.memberTypes = {value};
  return meta;
}

template <typename T>
const ClassMeta& MetaOf() {
  static const ClassMeta meta = [] {
    ClassMeta m;
    m.name = TypeName<T>();
    m.typed = true;
    if constexpr (StreamEnum<T>) {
      m = MakeEnumMeta(m.name);
    } else if constexpr (Record<T>) {
      m.library = kGameLibrary;
      ShapeVisitor shape{m};
      T sample;
      T::Fields(shape, sample);
    } else if constexpr (List<T>) {
      m.system = true;
      m.memberNames = {"_items", "_size", "_version"};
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
  R r;
  ZeroVisitor zero;
  R::Fields(zero, r);
  return r;
}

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

// ---------------------------------------------------------------------------------------------------
// Reading

class Binder {
 public:
  explicit Binder(const nrbf::Document& doc) : doc_(doc), budget_(16 * doc.InputSize() + 65'536) {}

  template <Record R>
  R Root() {
    const nrbf::Object& obj = Class(doc_.rootId, R::kStreamName);
    R r;
    RootVisitor visitor{*this, obj};
    R::Fields(visitor, r);
    return r;
  }

  // A record read in full, starting from zero.
  template <Record R>
  R RecordAt(std::int32_t id) {
    const nrbf::Object& obj = Class(id, R::kStreamName);
    R r = Zeroed<R>();
    RecordVisitor visitor{*this, obj};
    R::Fields(visitor, r);
    return r;
  }

 private:
  [[noreturn]] static void Fail(const std::string& what) { throw StreamError("save stream: " + what); }

  void Spend(std::size_t n) {
    if (n > budget_) Fail("the stream expands beyond any save");
    budget_ -= n;
  }

  const nrbf::Object& Class(std::int32_t id, std::string_view expected) {
    const nrbf::Object& obj = doc_.Get(id);
    if (obj.kind != nrbf::Object::Kind::Class || obj.meta->plainName != expected) {
      Fail("expected " + std::string(expected) +
           (obj.kind == nrbf::Object::Kind::Class ? ", found " + obj.meta->name : ""));
    }
    return obj;
  }

  struct RecordVisitor {
    Binder& b;
    const nrbf::Object& obj;
    int hint = 0;
    const Value* Find(const char* name) {
      const int i = obj.meta->Find(name, hint);
      if (i < 0) return nullptr;
      hint = i + 1;
      return &b.doc_.ValuesOf(obj)[static_cast<std::size_t>(i)];
    }
    template <typename T>
    void operator()(const char* name, T& field) {
      if (const Value* v = Find(name)) b.Read(*v, field);
    }
    void operator()(const char* name, std::int32_t& field, const char* enumName) {
      if (const Value* v = Find(name)) field = b.EnumBits(*v, enumName);
    }
  };

  struct RootVisitor {
    Binder& b;
    const nrbf::Object& obj;
    // The last member of that name whose type is the field's: by its declared type, or, in a class
    // stored without member types, by the value it holds. None when there is no such member.
    template <typename Holds>
    const Value* Find(const char* name, const TypeInfo& type, Holds&& holds) {
      const ClassMeta& meta = *obj.meta;
      const auto values = b.doc_.ValuesOf(obj);
      const Value* found = nullptr;
      for (std::size_t i = 0; i < meta.memberNames.size(); ++i) {
        if (meta.memberNames[i] != name) continue;
        if (meta.typed ? !nrbf::SameType(meta.memberTypes[i], type) : !holds(values[i])) continue;
        found = &values[i];
      }
      return found;
    }
    // A member of the field's type is read in full: damage below its top fails the read.
    template <typename T>
    void operator()(const char* name, T& field) {
      if (const Value* v = Find(name, TypeOf<T>(), [this](const Value& x) { return b.Holds<T>(x); })) b.Read(*v, field);
    }
    void operator()(const char* name, std::int32_t& field, const char* enumName) {
      auto holds = [this, enumName](const Value& x) { return x.kind == Value::Kind::Ref && b.IsClass(x, enumName); };
      if (const Value* v = Find(name, EnumTypeOf(enumName), holds)) field = b.EnumBits(*v, enumName);
    }
  };

  bool IsClass(const Value& v, std::string_view plainName) const {
    const nrbf::Object& o = doc_.Get(v.Id());
    return o.kind == nrbf::Object::Kind::Class && o.meta->plainName == plainName;
  }

  // Whether a value stored without a declared type is a T at its top: the same primitive, or nothing
  // or an object of T's kind and class (a record or an enumeration is never nothing).
  template <typename T>
  bool Holds(const Value& v) const {
    if constexpr (codec::Primitive<T>) {
      return v.kind == Value::Kind::Primitive && v.primitive == PrimitiveOf<T>::value;
    } else {
      if (v.IsNull()) return !StreamEnum<T> && !Record<T>;
      if (v.kind != Value::Kind::Ref) return false;
      if constexpr (std::is_same_v<T, std::string>) {
        return doc_.Get(v.Id()).kind == nrbf::Object::Kind::String;
      } else if constexpr (ArrayField<T>) {
        const nrbf::Object& o = doc_.Get(v.Id());
        return o.kind == nrbf::Object::Kind::Array &&
               nrbf::SameType(doc_.ElementType(o), TypeOf<typename IsArray<T>::Element>());
      } else {
        static const std::string name = nrbf::StripLibraries(TypeName<T>());
        return IsClass(v, name);
      }
    }
  }

  template <typename T>
  T PrimitiveValue(const Value& v) {
    constexpr PrimitiveType expected = PrimitiveOf<T>::value;
    if (v.kind != Value::Kind::Primitive || v.primitive != expected) {
      Fail(std::string("expected a ") + PrimitiveName(expected));
    }
    return Decode<T>(v.bits);
  }

  template <typename T>
  static T Decode(std::uint64_t bits) {
    if constexpr (std::is_same_v<T, DateTime>) {
      constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
      constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
      const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
      if (ticks > kMaxTicks) Fail("date out of range");
      const auto kind = static_cast<unsigned>(bits >> 62);
      return DateTime(ticks, kind == 0   ? DateTimeKind::Unspecified
                             : kind == 1 ? DateTimeKind::Utc
                                         : DateTimeKind::Local);
    } else if constexpr (std::is_same_v<T, bool>) {
      return (bits & 0xFF) != 0;
    } else {
      T value;
      std::memcpy(&value, &bits, sizeof(T));
      return value;
    }
  }

  std::int32_t EnumBits(const Value& v, std::string_view enumName) {
    if (v.kind != Value::Kind::Ref) Fail("expected a value of " + std::string(enumName));
    const nrbf::Object& obj = Class(v.Id(), enumName);
    const int i = obj.meta->Find("value__", 0);
    if (i < 0) Fail("enumeration without a value");
    return PrimitiveValue<std::int32_t>(doc_.ValuesOf(obj)[static_cast<std::size_t>(i)]);
  }

  // The elements of an array object in order, null runs spelled out.
  template <typename F>
  void ForEachElement(const nrbf::Object& array, std::size_t count, F&& f) {
    std::size_t done = 0;
    const Value null;
    for (const Value& v : doc_.ValuesOf(array)) {
      if (done >= count) break;
      if (v.kind == Value::Kind::NullRun) {
        for (std::uint64_t k = 0; k < v.bits && done < count; ++k, ++done) f(null);
      } else {
        f(v);
        ++done;
      }
    }
  }

  template <typename E>
  void ReadElements(const nrbf::Object& array, std::size_t count, std::vector<E>& out) {
    if (array.kind != nrbf::Object::Kind::Array) Fail("expected an array");
    if (count > static_cast<std::size_t>(array.length)) Fail("list longer than its array");
    Spend(count);
    out.clear();
    out.reserve(count);
    if constexpr (codec::Primitive<E>) {
      constexpr PrimitiveType expected = PrimitiveOf<E>::value;
      const TypeInfo& element = doc_.ElementType(array);
      if (element.binary != BinaryType::Primitive || element.primitive != expected) {
        Fail(std::string("expected an array of ") + PrimitiveName(expected));
      }
      const std::size_t size = nrbf::PrimitiveSize(expected);
      for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, doc_.Raw(array).data() + i * size, size);
        out.push_back(Decode<E>(bits));
      }
    } else {
      if (doc_.ElementType(array).binary == BinaryType::Primitive) Fail("expected an array of objects");
      ForEachElement(array, count, [&](const Value& v) {
        if constexpr (Record<E>) {
          if (v.IsNull()) Fail("a list entry is missing");
        }
        out.emplace_back();
        Read(v, out.back());
      });
    }
  }

  template <typename T>
  void Read(const Value& v, T& field) {
    Spend(1);
    if constexpr (codec::Primitive<T>) {
      field = PrimitiveValue<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (v.IsNull()) {
        field.clear();
        return;
      }
      if (v.kind != Value::Kind::Ref) Fail("expected a string");
      const nrbf::Object& obj = doc_.Get(v.Id());
      if (obj.kind != nrbf::Object::Kind::String) Fail("expected a string");
      // A text shared by many members is copied for each: its length counts against the budget.
      const std::string_view text = doc_.Text(obj);
      Spend(text.size());
      field = text;
    } else if constexpr (StreamEnum<T>) {
      field = static_cast<T>(EnumBits(v, StreamEnumName<T>::value));
    } else if constexpr (Record<T>) {
      if (v.kind != Value::Kind::Ref) Fail(std::string("expected ") + T::kStreamName);
      field = RecordAt<T>(v.Id());
    } else if constexpr (OptionalRecord<T>) {
      if (v.IsNull()) {
        field.reset();
        return;
      }
      using E = typename IsOptional<T>::Element;
      if (v.kind != Value::Kind::Ref) Fail(std::string("expected ") + E::kStreamName);
      field = RecordAt<E>(v.Id());
    } else if constexpr (List<T>) {
      field.clear();
      if (v.IsNull()) return;
      if (v.kind != Value::Kind::Ref) Fail("expected a list");
      static const std::string name = nrbf::StripLibraries(TypeName<T>());
      const nrbf::Object& list = Class(v.Id(), name);
      const int itemsAt = list.meta->Find("_items", 0);
      const int sizeAt = list.meta->Find("_size", 1);
      if (itemsAt < 0 || sizeAt < 0) Fail("list without items or size");
      const auto values = doc_.ValuesOf(list);
      const auto size = PrimitiveValue<std::int32_t>(values[static_cast<std::size_t>(sizeAt)]);
      const Value& items = values[static_cast<std::size_t>(itemsAt)];
      if (size < 0) Fail("negative list size");
      if (items.IsNull()) {
        if (size != 0) Fail("list without items");
        return;
      }
      if (items.kind != Value::Kind::Ref) Fail("expected list items");
      ReadElements(doc_.Get(items.Id()), static_cast<std::size_t>(size), field);
    } else if constexpr (ArrayField<T>) {
      field.clear();
      if (v.IsNull()) return;
      if (v.kind != Value::Kind::Ref) Fail("expected an array");
      const nrbf::Object& array = doc_.Get(v.Id());
      if (array.kind != nrbf::Object::Kind::Array) Fail("expected an array");
      ReadElements(array, static_cast<std::size_t>(array.length),
                   static_cast<std::vector<typename IsArray<T>::Element>&>(field));
    }
  }

  const nrbf::Document& doc_;
  std::size_t budget_;
};

// Reads a whole stream whose root must be an R, applying the root's name-and-type rule.
template <Record R>
R ReadRoot(std::span<const std::uint8_t> bytes) {
  const nrbf::Document doc = nrbf::Parse(bytes);
  return Binder(doc).Root<R>();
}

}  // namespace zv::codec
