#pragma once

#include "store/codepage.h"
#include "store/dbfheader.h"
#include "store/error.h"
#include "store/value.h"

namespace store::codec {

// The field's bytes (field.length of them) as a Value; memo fields are not read here.
Value decode(const Field &field, FieldCodec codec, const char *bytes, const CodePage &cp);
// Field number field of a whole record: null when its null bit says so, a V or Q value as long
// as its length bit and last byte say (Visual FoxPro), else as decode().
Value decodeInRecord(const TableLayout &layout, int field, const char *record, const CodePage &cp);
// Writes value as the field's bytes; Invalid when it does not fit. Not for memo fields.
Error encode(
        const Field &field, FieldCodec codec, const Value &value, const CodePage &cp, char *out);
// The bytes of an empty field, and the Value it reads as.
void blank(const Field &field, FieldCodec codec, char *out);
// The system fields of a blank record: nothing null, every V and Q value empty.
void blankSystemFields(const TableLayout &layout, char *record);
Value blankValue(FieldCodec codec);

// Memo pointers: the block number, 0 when there is none.
quint32 memoBlock(const Field &field, const char *bytes);
void putMemoBlock(const Field &field, quint32 block, char *out);

} // namespace store::codec
