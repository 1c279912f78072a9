/*
 * Turns a parsed stream into typed records. ReadRoot parses the bytes and lets a Binder run the
 * root's field list through RootVisitor; each matching member goes to Read, which picks a branch
 * by the field's C++ type. Nested records come back through RecordAt and RecordVisitor to Read, so
 * the descent is recursive. All of it draws on one budget, and a mismatch that cannot be skipped
 * ends the whole read with a StreamError.
 */
#pragma once
// Reading a stored record back from a stream, binding only the game's known types (see Codec.h).
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/CodecTypes.h"

namespace zv::codec {

// ---------------------------------------------------------------------------------------------------
// Reading

class Binder {
 public:
  // Objects are reached by identifier, so a short stream can refer to one large object many times.
  // The budget bounds the expanded result by the input size: 1,000 bytes allow 16,000 + 65,536 =
  // 81,536 units.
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
    // The object is read anew on each call, so two members that refer to the same object end up
    // with separate copies.
    const nrbf::Object& obj = Class(id, R::kStreamName);
    R r = Zeroed<R>();
    RecordVisitor visitor{*this, obj};
    R::Fields(visitor, r);
    return r;
  }

 private:
  [[noreturn]] static void Fail(const std::string& what) { throw StreamError("save stream: " + what); }

  void Spend(std::size_t n) {
    // Compared before subtracting, because the unsigned budget would wrap around to a huge value.
    if (n > budget_) Fail("the stream expands beyond any save");
    budget_ -= n;
  }

  const nrbf::Object& Class(std::int32_t id, std::string_view expected) {
    const nrbf::Object& obj = doc_.Get(id);
    // The kind is tested first because the class metadata is used only for class objects, here and
    // in the message.
    if (obj.kind != nrbf::Object::Kind::Class || obj.meta->plainName != expected) {
      Fail("expected " + std::string(expected) +
           (obj.kind == nrbf::Object::Kind::Class ? ", found " + obj.meta->name : ""));
    }
    return obj;
  }

  struct RecordVisitor {
    Binder& b;
    const nrbf::Object& obj;
    // Index just after the last member found. While the stream keeps the field order, it points at
    // the next wanted member; a name that is not found leaves it unchanged.
    int hint = 0;
    const Value* Find(const char* name) {
      const int i = obj.meta->Find(name, hint);
      if (i < 0) return nullptr;
      hint = i + 1;
      return &b.doc_.ValuesOf(obj)[static_cast<std::size_t>(i)];
    }
    template <typename T>
    void operator()(const char* name, T& field) {
      // Only the name decides here. A member of that name with the wrong type makes Read throw,
      // whereas RootVisitor passes over it.
      if (const Value* v = Find(name)) b.Read(*v, field);
    }
    // For fields held as a plain integer whose stream form is an enumeration object; the class
    // name has to come from the field list, as the C++ type does not tell it.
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
      // The loop runs to the end without stopping at a match, since a later member of the same
      // name and type replaces an earlier one.
      for (std::size_t i = 0; i < meta.memberNames.size(); ++i) {
        if (meta.memberNames[i] != name) continue;
        // A member declared Int64 does not match an Int32 field: it is passed over, and the field
        // keeps its constructor value.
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
      // The kind test must come first, because IsClass takes the value for a reference and looks
      // up its identifier.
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
    // This looks no deeper than the value itself: a list of the right class with a bad entry
    // passes here and then fails in Read.
    if constexpr (codec::Primitive<T>) {
      return v.kind == Value::Kind::Primitive && v.primitive == PrimitiveOf<T>::value;
    } else {
      if (v.IsNull()) return !StreamEnum<T> && !Record<T>;
      if (v.kind != Value::Kind::Ref) return false;
      if constexpr (std::is_same_v<T, std::string>) {
        return doc_.Get(v.Id()).kind == nrbf::Object::Kind::String;
      } else if constexpr (ArrayField<T>) {
        // An array is told by its element type, as it has no class metadata to compare.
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
    // There is no conversion between primitives: an Int64 where an Int32 is expected fails even if
    // the number would fit.
    constexpr PrimitiveType expected = PrimitiveOf<T>::value;
    if (v.kind != Value::Kind::Primitive || v.primitive != expected) {
      Fail(std::string("expected a ") + PrimitiveName(expected));
    }
    return Decode<T>(v.bits);
  }

  template <typename T>
  static T Decode(std::uint64_t bits) {
    if constexpr (std::is_same_v<T, DateTime>) {
      // The low 62 bits hold the ticks and the top two the kind. Top bits 01 give Utc; 10 and 11
      // are both read as Local.
      constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
      constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
      const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
      if (ticks > kMaxTicks) Fail("date out of range");
      const auto kind = static_cast<unsigned>(bits >> 62);
      return DateTime(ticks, kind == 0   ? DateTimeKind::Unspecified
                             : kind == 1 ? DateTimeKind::Utc
                                         : DateTimeKind::Local);
    } else if constexpr (std::is_same_v<T, bool>) {
      // Any nonzero byte counts as true. Copying the byte straight into a bool would be undefined
      // for values other than 0 and 1.
      return (bits & 0xFF) != 0;
    } else {
      T value;
      // Takes the first bytes of the 64-bit value, which are its low bytes on a little-endian
      // machine.
      std::memcpy(&value, &bits, sizeof(T));
      return value;
    }
  }

  std::int32_t EnumBits(const Value& v, std::string_view enumName) {
    if (v.kind != Value::Kind::Ref) Fail("expected a value of " + std::string(enumName));
    // An enumeration is an object of its own class, with the number in its value__ member; the
    // number is returned as stored.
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
      // One stored value can stand for many nulls. With a count of 3, a reference followed by a
      // run of 5 nulls gives the reference and two nulls; the run is cut off at the count.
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
    // The count may be smaller than the array, as a list's backing array can have spare slots
    // behind its last entry; those are not read.
    if (count > static_cast<std::size_t>(array.length)) Fail("list longer than its array");
    // Charged before the reserve, so an oversized count fails before any memory is taken for it.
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
      // Primitive elements lie packed in the raw bytes, so element i starts at i * size; for
      // Int32, element 3 starts at byte 12.
      for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, doc_.Raw(array).data() + i * size, size);
        out.push_back(Decode<E>(bits));
      }
    } else {
      if (doc_.ElementType(array).binary == BinaryType::Primitive) Fail("expected an array of objects");
      ForEachElement(array, count, [&](const Value& v) {
        // Null is refused for records only. Strings, lists, arrays and optional records take a
        // null entry as empty.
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
        // A null string and an empty one give the same field value, so the difference is lost
        // after reading.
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
      // The hints are the places these members have in MetaOf's list layout; the lookup is still
      // by name.
      const int itemsAt = list.meta->Find("_items", 0);
      const int sizeAt = list.meta->Find("_size", 1);
      if (itemsAt < 0 || sizeAt < 0) Fail("list without items or size");
      const auto values = doc_.ValuesOf(list);
      const auto size = PrimitiveValue<std::int32_t>(values[static_cast<std::size_t>(sizeAt)]);
      const Value& items = values[static_cast<std::size_t>(itemsAt)];
      // Must precede the cast to an unsigned size below, which would turn -1 into a huge count.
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
      // An array is read to its full length, unlike a list, whose _size decides. The cast to the
      // vector base lets ReadElements deduce its element type.
      ReadElements(array, static_cast<std::size_t>(array.length),
                   static_cast<std::vector<typename IsArray<T>::Element>&>(field));
    }
  }

  // Held by reference: the document must outlive the Binder.
  const nrbf::Document& doc_;
  std::size_t budget_;
};

// Reads a whole stream whose root must be an R, applying the root's name-and-type rule.
template <Record R>
R ReadRoot(std::span<const std::uint8_t> bytes) {
  // The document needs a name of its own to stay alive while the Binder reads it. The result holds
  // copies, so it does not depend on the document afterwards.
  const nrbf::Document doc = nrbf::Parse(bytes);
  return Binder(doc).Root<R>();
}

}  // namespace zv::codec
