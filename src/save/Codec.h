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
#include "save/CodecReader.h"
#include "save/CodecWriter.h"
