/*
 * Turns a .NET binary serialization stream into a flat Document, and appends the single records
 * from which such a stream is built. Parser walks the bytes once with one cursor. ReadObject and
 * ReadValueRecord call each other for nested records, and each finished object is registered under
 * its id while its contents sit in shared tables as a range. References between objects stay plain
 * ids until Document::Find or Get looks them up. RecordWriter keeps no check on order: its caller
 * must write the header first, a library before the classes that name it, and each class's values
 * straight after its ClassHeader.
 */
#include "save/Nrbf.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace zv::nrbf {

// ReadLE and RecordWriter::Raw copy bytes straight between the stream and integers, so a
// big-endian target would need byte swapping in both.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian and so is every target");

namespace {

// Nested records inside member positions; real saves nest a few levels.
constexpr int kMaxDepth = 64;
// Bounds the loop that reads one length per dimension in a BinaryArray.
constexpr std::int32_t kMaxRank = 32;

// Being noreturn lets a function such as Library test an iterator, fail, and then use it without
// another branch.
[[noreturn]] void Fail(const std::string& what) { throw StreamError("save stream: " + what); }

}  // namespace

// Zero means "no fixed width": Char and Decimal give it, and so does a byte that is no primitive
// type at all. Callers that need to tell these apart use IsValidPrimitive.
std::size_t PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

bool IsValidPrimitive(PrimitiveType type) {
  return PrimitiveSize(type) != 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal;
}

// Works in one pass with a stack of open brackets. "List`1[[A, LibA],[B, LibB]]" becomes
// "List`1[[A],[B]]": the outer bracket follows an arity and is Arguments, the inner ones are
// Argument, and the comma between them is kept because the level on top is then Arguments again.
std::string StripLibraries(std::string_view name) {
  // "List`1[[A, LibA],[B, LibB]]": the brackets after "`N" hold the arguments, each in its own brackets,
  // where the first comma starts the library. Other brackets are array ranks ("[]", "[,]").
  enum class Role : std::uint8_t { Arguments, Argument, Ranks };
  struct Level {
    Role role;
    bool skip;
  };
  // Looks at the output so far, not the input. "List`1" passes because a backquote stands before
  // its digits; "Int32" has digits but no backquote, so a bracket after it is an array rank.
  auto endsWithArity = [](const std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
    return i < s.size() && i > 0 && s[i - 1] == '`';
  };
  std::string out;
  out.reserve(name.size());
  std::vector<Level> levels;
  auto skipping = [&] { return !levels.empty() && levels.back().skip; };
  for (char c : name) {
    if (c == '[') {
      // A bracket inside skipped text is still pushed and inherits the skip, so its closing
      // bracket pops the right level and does not switch output back on early.
      const bool skip = skipping();
      Role role = !levels.empty() && levels.back().role == Role::Arguments ? Role::Argument
                  : endsWithArity(out)                                     ? Role::Arguments
                                                                           : Role::Ranks;
      if (!skip) out.push_back(c);
      levels.push_back({role, skip});
    } else if (c == ']') {
      // The level is popped before the skip test, so the bracket that closes a skipped argument is
      // judged by the level around it and kept. A stray closing bracket finds the stack empty and
      // is copied.
      if (!levels.empty()) levels.pop_back();
      if (!skipping()) out.push_back(c);
    } else if (c == ',' && !levels.empty() && levels.back().role == Role::Argument && !levels.back().skip) {
      levels.back().skip = true;
    } else if (!skipping()) {
      out.push_back(c);
    }
  }
  return out;
}

// Class and SystemClass count as one kind here and are compared by name without libraries, so the
// same type matches whichever tag or library it was stored with. Other kinds need equal tags, and
// the two primitive kinds an equal primitive too.
bool SameType(const TypeInfo& a, const TypeInfo& b) {
  auto isClass = [](BinaryType t) { return t == BinaryType::Class || t == BinaryType::SystemClass; };
  if (isClass(a.binary) && isClass(b.binary)) return StripLibraries(a.className) == StripLibraries(b.className);
  if (a.binary != b.binary) return false;
  if (a.binary == BinaryType::Primitive || a.binary == BinaryType::PrimitiveArray) return a.primitive == b.primitive;
  return true;
}

// The hint is a guess at the index; a right one costs a single comparison, and a wrong or
// out-of-range one just falls back to the scan. Returns -1 when no member has the name, and the
// first match if a name is repeated.
int ClassMeta::Find(std::string_view member, int hint) const {
  const int n = static_cast<int>(memberNames.size());
  if (hint >= 0 && hint < n && memberNames[hint] == member) return hint;
  for (int i = 0; i < n; ++i) {
    if (memberNames[i] == member) return i;
  }
  return -1;
}

// Throws where Find would return kNone. The reference points into the objects vector, so it lasts
// only until that vector grows.
const Object& Document::Get(std::int32_t id) const {
  const std::uint32_t at = Find(id);
  if (at == kNone) Fail("reference to a missing object " + std::to_string(id));
  return objects[at];
}

// Dense slots without an object hold kNone, so that branch needs no further test. Negative ids and
// ids beyond the table go to the map, which is where Register puts those it keeps out of the
// table.
std::uint32_t Document::Find(std::int32_t id) const {
  if (id >= 0 && static_cast<std::size_t>(id) < dense.size()) return dense[static_cast<std::size_t>(id)];
  auto it = sparse.find(id);
  return it == sparse.end() ? kNone : it->second;
}

// ---------------------------------------------------------------------------------------------------
// Reading

namespace {

class Parser {
 public:
  // The bytes are copied first and in_ views the copy, because strings and primitive arrays are
  // stored as offsets into doc_.bytes and must outlive the caller's buffer.
  explicit Parser(std::span<const std::uint8_t> bytes) {
    doc_.bytes.assign(bytes.begin(), bytes.end());
    in_ = doc_.bytes;
  }

  Document Run() {
    // A real save spends some tens of bytes on each object.
    doc_.objects.reserve(in_.size() / 32);
    doc_.values.reserve(in_.size() / 4);
    if (ReadU8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) Fail("no header record");
    doc_.rootId = ReadI32();
    ReadI32();  // header id
    const std::int32_t major = ReadI32();
    const std::int32_t minor = ReadI32();
    if (major != 1 || minor != 0) Fail("unsupported format version");
    for (;;) {
      // Only libraries and objects may stand at top level; a null or a reference here fails. The
      // loop ends at MessageEnd, so a stream without one fails as truncated, and bytes after it
      // are not looked at.
      const auto type = static_cast<RecordType>(ReadU8());
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      if (!IsObjectRecord(type)) Fail("unexpected record " + std::to_string(static_cast<int>(type)) + " at top level");
      ReadObject(type, 0);
    }
    // Checked only now because a reference may come before its object, as it does in streams where
    // objects are queued and written after the record that refers to them.
    for (std::int32_t id : references_) {
      if (!doc_.Has(id)) Fail("reference to a missing object " + std::to_string(id));
    }
    if (!doc_.Has(doc_.rootId) || doc_.Get(doc_.rootId).kind != Object::Kind::Class) Fail("the root is not an object");
    return std::move(doc_);
  }

 private:
  // Must list the same types as the switch in ReadObject, whose default case fails.
  static bool IsObjectRecord(RecordType t) {
    switch (t) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  std::size_t Remaining() const { return in_.size() - pos_; }

  // Compares with what is left instead of adding to pos_, so a huge size cannot wrap round and
  // pass.
  void Need(std::size_t n) {
    if (n > Remaining()) Fail("truncated");
  }
  std::uint8_t ReadU8() {
    Need(1);
    return in_[pos_++];
  }
  // Takes at most 8 bytes, the size of v. Shorter values leave the upper bytes zero and are not
  // sign-extended: an Int16 of -1 comes back as 0xFFFF, and ReadI32 gets its sign back through the
  // casts.
  std::uint64_t ReadLE(std::size_t n) {
    Need(n);
    std::uint64_t v = 0;
    std::memcpy(&v, in_.data() + pos_, n);
    pos_ += n;
    return v;
  }
  std::int32_t ReadI32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLE(4))); }
  // Refusing negatives here keeps the later casts to size_t from turning them into enormous sizes.
  std::int32_t ReadCount() {
    const std::int32_t n = ReadI32();
    if (n < 0) Fail("negative count");
    return n;
  }

  std::string ReadString() {
    const auto [at, length] = ReadStringPlace();
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the stream's bytes, read as text
    return {reinterpret_cast<const char*>(in_.data() + at), length};
  }

  // Where a string's bytes are in the stream.
  std::pair<std::size_t, std::uint32_t> ReadStringPlace() {
    // The length comes in groups of 7 bits, lowest first, with the high bit set while more follow.
    // AC 02 gives 0x2C + (2 << 7) = 300. At most five bytes are taken.
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("string length too long");
      const std::uint8_t b = ReadU8();
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) Fail("string too long");
    Need(length);
    const std::size_t at = pos_;
    pos_ += length;
    return {at, length};
  }

  // Decodes one UTF-8 character. The lead byte gives the number of bytes that follow, and the mask
  // 0x3F >> extra keeps its payload bits. E2 82 AC has two more bytes and gives 0x20AC.
  std::uint32_t ReadChar() {
    const std::uint8_t first = ReadU8();
    int extra = first < 0x80 ? 0 : (first >> 5) == 0x6 ? 1 : (first >> 4) == 0xE ? 2 : (first >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) Fail("bad character");
    std::uint32_t cp = extra == 0 ? first : first & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
      const std::uint8_t b = ReadU8();
      if ((b & 0xC0) != 0x80) Fail("bad character");
      cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
  }

  PrimitiveType ReadPrimitiveType() {
    const auto t = static_cast<PrimitiveType>(ReadU8());
    if (!IsValidPrimitive(t)) Fail("bad primitive type " + std::to_string(static_cast<int>(t)));
    return t;
  }

  // What bits holds depends on the type: a code point for Char, an index into doc_.texts for
  // Decimal, and the raw zero-extended bytes for the rest.
  Value ReadPrimitive(PrimitiveType type) {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.primitive = type;
    if (type == PrimitiveType::Char) {
      v.bits = ReadChar();
    } else if (type == PrimitiveType::Decimal) {
      // The index is taken before the push, so it names the entry about to be added.
      v.bits = doc_.texts.size();
      doc_.texts.push_back(ReadString());
    } else {
      const std::size_t size = PrimitiveSize(type);
      if (size == 0) Fail("bad primitive type");
      v.bits = ReadLE(size);
    }
    return v;
  }

  void ReadLibrary() {
    const std::int32_t id = ReadI32();
    std::string name = ReadString();
    if (!libraries_.emplace(id, std::move(name)).second) Fail("library id defined twice");
  }

  // A library has to be defined earlier in the stream than the class or type that names it.
  const std::string& Library(std::int32_t id) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("unknown library id " + std::to_string(id));
    return it->second;
  }

  // Reads what follows a type tag. The tags that carry nothing extra must consume no bytes, or
  // every later read would be out of step.
  TypeInfo ReadTypeAdditional(BinaryType binary) {
    TypeInfo t;
    t.binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = ReadPrimitiveType();
        break;
      case BinaryType::SystemClass:
        t.className = ReadString();
        break;
      case BinaryType::Class:
        t.className = ReadString();
        t.library = Library(ReadI32());
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        Fail("bad member type");
    }
    return t;
  }

  // Stops before the member types and the library id, since which of these follow depends on the
  // record type. ReadObject reads them.
  std::unique_ptr<ClassMeta> ReadClassInfo(std::int32_t& id) {
    auto meta = std::make_unique<ClassMeta>();
    id = ReadI32();
    meta->name = ReadString();
    meta->plainName = StripLibraries(meta->name);
    const std::int32_t count = ReadCount();
    Need(static_cast<std::size_t>(count));  // every name takes at least its length byte
    meta->memberNames.reserve(count);
    for (std::int32_t i = 0; i < count; ++i) meta->memberNames.push_back(ReadString());
    return meta;
  }

  void ReadMemberTypes(ClassMeta& meta) {
    const std::size_t count = meta.memberNames.size();
    Need(count);
    std::vector<BinaryType> binaries(count);
    // All tags come first and then all the extra data, in the same member order, so this takes two
    // passes. ClassHeader writes them the same way.
    for (auto& b : binaries) {
      b = static_cast<BinaryType>(ReadU8());
      if (static_cast<std::uint8_t>(b) > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) Fail("bad member type");
    }
    meta.memberTypes.reserve(count);
    for (BinaryType b : binaries) meta.memberTypes.push_back(ReadTypeAdditional(b));
    meta.typed = true;
  }

  void Register(std::int32_t id, const Object& object) {
    // ReadObject has mostly checked this id already, but records nested inside the object may have
    // taken it since. String objects are checked here for the first time.
    CheckFree(id);
    const auto at = static_cast<std::uint32_t>(doc_.objects.size());
    // Ids no larger than the stream's size go into the dense table, which bounds its memory by the
    // input; others go to the map. Find relies on this split.
    if (id >= 0 && static_cast<std::size_t>(id) <= in_.size()) {
      auto& dense = doc_.dense;
      if (static_cast<std::size_t>(id) >= dense.size()) {
        // Doubles to keep growth cheap, capped at the largest dense id. With 1000 bytes, 600 slots
        // and id 700, the new size is min(1001, max(701, 1200)) = 1001.
        dense.resize(std::min(in_.size() + 1, std::max<std::size_t>(id + 1, dense.size() * 2)), Document::kNone);
      }
      dense[static_cast<std::size_t>(id)] = at;
    } else {
      doc_.sparse.emplace(id, at);
    }
    doc_.objects.push_back(object);
  }
  void CheckFree(std::int32_t id) {
    if (doc_.Has(id)) Fail("object id " + std::to_string(id) + " used twice");
  }

  // A value in a member or element position.
  Value ReadValueRecord(int depth, bool inArray) {
    // One level of nesting adds two to depth, once on entering a value and once on entering its
    // object, so objects can nest 32 levels below a top-level one.
    if (depth > kMaxDepth) Fail("records nested too deeply");
    for (;;) {
      const auto type = static_cast<RecordType>(ReadU8());
      Value v;
      switch (type) {
        case RecordType::BinaryLibrary:
          // A library may stand in front of a value. It fills no slot, so the loop goes on to the
          // value itself.
          ReadLibrary();
          continue;
        case RecordType::ObjectNull:
          return v;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          // A member position is exactly one slot, so a run of several nulls has no meaning there.
          if (!inArray) Fail("null run outside an array");
          const std::int32_t n = type == RecordType::ObjectNullMultiple256 ? ReadU8() : ReadCount();
          v.kind = Value::Kind::NullRun;
          v.bits = static_cast<std::uint64_t>(n);
          return v;
        }
        case RecordType::MemberReference:
          v.kind = Value::Kind::Ref;
          v.bits = static_cast<std::uint32_t>(ReadI32());
          references_.push_back(v.Id());
          return v;
        case RecordType::MemberPrimitiveTyped:
          return ReadPrimitive(ReadPrimitiveType());
        default:
          if (!IsObjectRecord(type)) Fail("unexpected record " + std::to_string(static_cast<int>(type)));
          v.kind = Value::Kind::Ref;
          // The nested object is stored on its own and the slot keeps its id, so readers see no
          // difference from a MemberReference. It is registered by now and needs no entry in
          // references_.
          v.bits = static_cast<std::uint32_t>(ReadObject(type, depth + 1));
          return v;
      }
    }
  }

  // Types without a class name are shared: the binary tag goes in the high byte of the key and the
  // primitive in the low one, so tags 1 and 8 make 0x0108. Types with a class name get a new entry
  // each time.
  std::uint32_t AddElementType(TypeInfo type) {
    const bool plain = type.className.empty();
    const auto key =
        static_cast<std::uint16_t>(static_cast<unsigned>(type.binary) << 8 | static_cast<unsigned>(type.primitive));
    if (plain) {
      auto it = plainTypes_.find(key);
      if (it != plainTypes_.end()) return it->second;
    }
    const auto at = static_cast<std::uint32_t>(doc_.arrayTypes.size());
    doc_.arrayTypes.push_back(std::move(type));
    if (plain) plainTypes_.emplace(key, at);
    return at;
  }

  void ReadElements(Object& array, std::int64_t count, int depth) {
    // This reference points into arrayTypes, which nested arrays can grow and so move. Do not use
    // it after the first ReadValueRecord below.
    const TypeInfo& element = doc_.arrayTypes[array.element];
    if (element.binary == BinaryType::Primitive) {
      const PrimitiveType p = element.primitive;
      const std::size_t size = PrimitiveSize(p);
      if (size == 0) {
        // Characters and decimals vary in size; no record of the game holds them, so keep only the count.
        for (std::int64_t i = 0; i < count; ++i) ReadPrimitive(p);
        return;
      }
      // Dividing avoids an overflow in count * size. With 7999 bytes left and 8-byte elements, 999
      // fit, so a count of 1000 fails.
      if (static_cast<std::uint64_t>(count) > Remaining() / size) Fail("truncated array");
      // For primitive arrays first and count are a byte offset and a byte length in doc_.bytes;
      // for other arrays they are a range of entries in doc_.values.
      array.first = static_cast<std::uint32_t>(pos_);
      array.count = static_cast<std::uint32_t>(count * size);
      pos_ += count * size;
      return;
    }
    // Collected apart because nested objects append their own values to doc_.values while this
    // loop runs, and the array's entries must end up side by side.
    std::vector<Value> elements;
    std::int64_t filled = 0;
    while (filled < count) {
      if (Remaining() == 0) Fail("truncated array");
      Value v = ReadValueRecord(depth + 1, true);
      // A run of nulls is one entry that covers several elements. Five elements stored as a
      // reference, three nulls and a reference give three entries, with filled going 1, 4, 5. So
      // count may be less than length.
      const std::int64_t n = v.kind == Value::Kind::NullRun ? static_cast<std::int64_t>(v.bits) : 1;
      // A run of zero is refused as well, since it would add entries without moving filled
      // forward.
      if (n <= 0 || n > count - filled) Fail("array elements overrun the array");
      filled += n;
      elements.push_back(v);
    }
    array.first = static_cast<std::uint32_t>(doc_.values.size());
    array.count = static_cast<std::uint32_t>(elements.size());
    doc_.values.insert(doc_.values.end(), elements.begin(), elements.end());
  }

  void ReadClassValues(Object& object, int depth) {
    const ClassMeta& meta = *object.meta;
    const std::size_t count = meta.memberNames.size();
    object.first = static_cast<std::uint32_t>(doc_.values.size());
    object.count = static_cast<std::uint32_t>(count);
    // All slots are claimed before any member is read, which keeps them contiguous even though
    // nested objects append behind them.
    doc_.values.resize(doc_.values.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
      // Nested records append their own values, so the slot is addressed by index.
      const Value v = meta.typed && meta.memberTypes[i].binary == BinaryType::Primitive
                          ? ReadPrimitive(meta.memberTypes[i].primitive)
                          : ReadValueRecord(depth + 1, false);
      doc_.values[object.first + i] = v;
    }
  }

  // Returns the object's id. The object is registered only once its contents are read, so nested
  // objects come before it in doc_.objects.
  std::int32_t ReadObject(RecordType type, int depth) {
    if (depth > kMaxDepth) Fail("records nested too deeply");
    Object object;
    std::int32_t id = 0;
    switch (type) {
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembers: {
        auto meta = ReadClassInfo(id);
        CheckFree(id);
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes) {
          ReadMemberTypes(*meta);
        }
        meta->system = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::SystemClassWithMembers;
        // The library id follows the member types in the stream, so it cannot be read any earlier.
        if (!meta->system) meta->library = Library(ReadI32());
        object.kind = Object::Kind::Class;
        object.meta = meta.get();
        // Set before the values are read, because an object nested in them may be a ClassWithId
        // that names this one. The pointer stays good as doc_.metas grows, since each ClassMeta
        // has its own allocation.
        metas_[id] = meta.get();
        doc_.metas.push_back(std::move(meta));
        ReadClassValues(object, depth);
        break;
      }
      case RecordType::ClassWithId: {
        id = ReadI32();
        CheckFree(id);
        // The second id is that of the object that carried the full class description.
        auto it = metas_.find(ReadI32());
        if (it == metas_.end()) Fail("class refers to unknown metadata");
        object.kind = Object::Kind::Class;
        object.meta = it->second;
        ReadClassValues(object, depth);
        break;
      }
      case RecordType::BinaryObjectString:
        id = ReadI32();
        object.kind = Object::Kind::String;
        {
          const auto [at, length] = ReadStringPlace();
          // Only the place of the text is kept, as an offset and length in doc_.bytes.
          object.first = static_cast<std::uint32_t>(at);
          object.count = length;
        }
        break;
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        id = ReadI32();
        CheckFree(id);
        object.kind = Object::Kind::Array;
        object.length = ReadCount();
        TypeInfo element;
        if (type == RecordType::ArraySinglePrimitive) {
          element.binary = BinaryType::Primitive;
          element.primitive = ReadPrimitiveType();
        } else {
          element.binary = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
        object.element = AddElementType(std::move(element));
        ReadElements(object, object.length, depth);
        break;
      }
      case RecordType::BinaryArray: {
        id = ReadI32();
        CheckFree(id);
        object.kind = Object::Kind::Array;
        const auto arrayType = static_cast<BinaryArrayType>(ReadU8());
        if (static_cast<std::uint8_t>(arrayType) > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
          Fail("bad array kind");
        }
        const std::int32_t rank = ReadI32();
        if (rank < 1 || rank > kMaxRank) Fail("bad array rank");
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
          // Both factors fit in 31 bits, so the product fits in 64 and can be tested after each
          // step. Dimensions 3 and 4 are flattened to a length of 12; the rank itself is not kept.
          total *= ReadCount();
          if (total > std::numeric_limits<std::int32_t>::max()) Fail("array too large");
        }
        if (arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset ||
            arrayType == BinaryArrayType::RectangularOffset) {
          // Read only to move past them.
          for (std::int32_t i = 0; i < rank; ++i) ReadI32();  // lower bounds
        }
        const auto binary = static_cast<BinaryType>(ReadU8());
        if (static_cast<std::uint8_t>(binary) > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
          Fail("bad element type");
        }
        object.element = AddElementType(ReadTypeAdditional(binary));
        object.length = static_cast<std::int32_t>(total);
        ReadElements(object, total, depth);
        break;
      }
      default:
        Fail("unexpected record");
    }
    Register(id, object);
    return id;
  }

  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  Document doc_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  // Keyed by the id of the object that introduced the class; doc_.metas owns what the pointers
  // refer to.
  std::unordered_map<std::int32_t, const ClassMeta*> metas_;
  std::unordered_map<std::uint16_t, std::uint32_t> plainTypes_;  // element types without a class name
  std::vector<std::int32_t> references_;
};

}  // namespace

// A Parser serves for one run, since Run moves its document out.
Document Parse(std::span<const std::uint8_t> bytes) { return Parser(bytes).Run(); }

// ---------------------------------------------------------------------------------------------------
// Writing

void RecordWriter::Int32(std::int32_t v) { Raw(&v, 4); }
void RecordWriter::Int64(std::int64_t v) { Raw(&v, 8); }
// data must not point into out_, because the resize may move that buffer before the copy.
void RecordWriter::Raw(const void* data, std::size_t size) {
  const std::size_t at = out_.size();
  out_.resize(at + size);
  std::memcpy(out_.data() + at, data, size);
}

// The inverse of ReadStringPlace. A length of 200 is written as C8 01: the cast keeps the low byte
// with its high bit set, and the shift leaves 1. Empty text is a single zero byte.
void RecordWriter::LengthPrefixedString(std::string_view s) {
  auto n = static_cast<std::uint32_t>(s.size());
  while (n >= 0x80) {
    Byte(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  Byte(static_cast<std::uint8_t>(n));
  Raw(s.data(), s.size());
}

// After the root id come the header id and the version, 1 and 0, the one pair Parser::Run accepts.
void RecordWriter::Header(std::int32_t rootId) {
  Record(RecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);
  Int32(1);
  Int32(0);
}

void RecordWriter::Library(std::int32_t id, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(id);
  LengthPrefixedString(name);
}

void RecordWriter::StringObject(std::int32_t id, std::string_view text) {
  Record(RecordType::BinaryObjectString);
  Int32(id);
  LengthPrefixedString(text);
}

void RecordWriter::Reference(std::int32_t id) {
  Record(RecordType::MemberReference);
  Int32(id);
}

// Writes the shortest form for the count. Zero writes nothing, so a caller can flush its pending
// nulls before each entry without testing, and 256 is the first count too big for the one-byte
// form.
void RecordWriter::Nulls(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    Null();
  } else if (count <= 255) {
    Record(RecordType::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else {
    Record(RecordType::ObjectNullMultiple);
    Int32(count);
  }
}

void RecordWriter::TypeAdditional(const TypeInfo& type, std::int32_t libraryId) {
  switch (type.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      Byte(static_cast<std::uint8_t>(type.primitive));
      break;
    case BinaryType::SystemClass:
      LengthPrefixedString(type.className);
      break;
    case BinaryType::Class:
      LengthPrefixedString(type.className);
      Int32(libraryId);
      break;
    default:
      break;
  }
}

// The first use of a class writes its full description, and its object id then stands for that
// description in later ClassWithId records. Classes are told apart by the address of meta, so
// callers must pass the same ClassMeta each time and keep it in place while the writer is in use.
void RecordWriter::ClassHeader(std::int32_t id, const ClassMeta& meta, std::int32_t libraryId) {
  auto [it, added] = metadataIds_.emplace(&meta, id);
  if (!added) {
    Record(RecordType::ClassWithId);
    Int32(id);
    Int32(it->second);
    return;
  }
  Record(meta.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
  Int32(id);
  LengthPrefixedString(meta.name);
  // The count comes from the names alone, so memberTypes must have one entry for each name or the
  // reader loses its place.
  Int32(static_cast<std::int32_t>(meta.memberNames.size()));
  for (const auto& name : meta.memberNames) LengthPrefixedString(name);
  for (const auto& type : meta.memberTypes) Byte(static_cast<std::uint8_t>(type.binary));
  for (const auto& type : meta.memberTypes) TypeAdditional(type, libraryId);
  if (!meta.system) Int32(libraryId);
}

}  // namespace zv::nrbf
