#pragma once
// The .NET binary record format (MS-NRBF) in which save files are kept: a reader that turns a stream
// into a graph of class, array and string objects, and a writer of the records.
//
// The reader accepts what real writers emit: object ids in any order, references to objects that come
// later, nested records in member positions, library records of any name, metadata reused through
// ClassWithId, null runs in arrays. It never trusts a count: every length is bounded by the bytes left,
// nesting and element totals are capped, and every reference must resolve. A malformed stream throws
// StreamError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv::nrbf {

struct StreamError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// Byte size of a primitive in the stream; 0 for the variable-length ones (Char, Decimal) and invalid codes.
std::size_t PrimitiveSize(PrimitiveType type);
bool IsValidPrimitive(PrimitiveType type);

// The declared type of a member or of an array's elements.
struct TypeInfo {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  std::string library;                            // Class: the library's name as the stream stores it
};

// A type name with the library qualifiers of generic arguments removed, so that names compare whatever
// library the stream stores: "List`1[[SavedSlot, Lib, Version=1]]" becomes "List`1[[SavedSlot]]".
std::string StripLibraries(std::string_view typeName);
// Whether two declared types are the same type by name.
bool SameType(const TypeInfo& a, const TypeInfo& b);

// A member or element value: nothing, a primitive (raw bits, or for Decimal an index into the
// document's texts), a reference to an object, or (arrays only) a run of nulls.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Ref, NullRun };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  std::uint64_t bits = 0;  // primitive bits, object id, or the length of a null run

  bool IsNull() const { return kind == Kind::Null; }
  std::int32_t Id() const { return static_cast<std::int32_t>(bits); }
};

struct ClassMeta {
  std::string name;
  std::string plainName;  // the name without library qualifiers (StripLibraries)
  std::string library;    // empty for system classes
  bool system = false;
  bool typed = false;  // member types were given
  std::vector<std::string> memberNames;
  std::vector<TypeInfo> memberTypes;  // empty when not typed
  // Index of a member by name, or -1; tries the expected position first.
  int Find(std::string_view member, int hint) const;
};

struct Object {
  enum class Kind : std::uint8_t { Class, Array, String };
  Kind kind = Kind::Class;
  std::int32_t length = 0;  // Array: number of elements
  // Classes and arrays of objects: the first of their values in the document. Strings and arrays of
  // primitives: the first of their bytes in the document's copy of the stream.
  std::uint32_t first = 0;
  std::uint32_t count = 0;          // values or bytes
  std::uint32_t element = 0;        // Array: index of the element type in the document
  const ClassMeta* meta = nullptr;  // Class; owned by the document
};

struct Document {
  std::int32_t rootId = 0;
  std::vector<std::uint8_t> bytes;  // the stream
  std::vector<Object> objects;
  std::vector<Value> values;
  std::vector<std::unique_ptr<ClassMeta>> metas;
  std::vector<TypeInfo> arrayTypes;
  std::vector<std::string> texts;  // Decimal values
  // Object id to position in objects: ids from 0 up to the stream's size in a table (writers number
  // their objects from 1 up), any other id in a map.
  static constexpr std::uint32_t kNone = 0xFFFF'FFFF;
  std::vector<std::uint32_t> dense;
  std::unordered_map<std::int32_t, std::uint32_t> sparse;

  std::size_t InputSize() const { return bytes.size(); }
  const Object& Get(std::int32_t id) const;
  bool Has(std::int32_t id) const { return Find(id) != kNone; }
  std::uint32_t Find(std::int32_t id) const;
  const Object& Root() const { return Get(rootId); }
  std::span<const Value> ValuesOf(const Object& o) const { return {values.data() + o.first, o.count}; }
  std::string_view Text(const Object& o) const {
    // The stream's bytes, read as the characters they are.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return {reinterpret_cast<const char*>(bytes.data()) + o.first, o.count};
  }
  std::span<const std::uint8_t> Raw(const Object& o) const { return {bytes.data() + o.first, o.count}; }
  const TypeInfo& ElementType(const Object& o) const { return arrayTypes[o.element]; }
};

// Reads a whole stream. Throws StreamError on anything malformed or out of bounds.
Document Parse(std::span<const std::uint8_t> bytes);

// Low-level output of records; the typed writer on top decides what to write.
class RecordWriter {
 public:
  std::vector<std::uint8_t>& Bytes() { return out_; }

  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Int32(std::int32_t v);
  void Int64(std::int64_t v);
  void Raw(const void* data, std::size_t size);
  void LengthPrefixedString(std::string_view s);
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }

  void Header(std::int32_t rootId);
  void Library(std::int32_t id, std::string_view name);
  void StringObject(std::int32_t id, std::string_view text);
  void Reference(std::int32_t id);
  void Null() { Record(RecordType::ObjectNull); }
  void Nulls(std::int32_t count);  // ObjectNull for one, the multiple records for more
  void End() { Record(RecordType::MessageEnd); }
  // A class record: the full metadata the first time a class is written, ClassWithId afterwards. The
  // metadata must stay at one address for the writer's life.
  // The member values follow, written by the caller. libraryId is ignored for system classes.
  void ClassHeader(std::int32_t id, const ClassMeta& meta, std::int32_t libraryId);
  void TypeAdditional(const TypeInfo& type, std::int32_t libraryId);

 private:
  std::vector<std::uint8_t> out_;
  std::unordered_map<const ClassMeta*, std::int32_t> metadataIds_;  // the writer's metadata live for the run
};

}  // namespace zv::nrbf
