#pragma once

#include "store/codepage.h"
#include "store/dbfheader.h"
#include "store/error.h"
#include "store/value.h"

namespace store::codec {

// The field's bytes (field.length of them) as a Value; memo fields are not read here.
Value decode(const Field &field, FieldCodec codec, const char *bytes, const CodePage &cp);
// Writes value as the field's bytes; Invalid when it does not fit. Not for memo fields.
Error encode(
        const Field &field, FieldCodec codec, const Value &value, const CodePage &cp, char *out);
// The bytes of an empty field, and the Value it reads as.
void blank(const Field &field, FieldCodec codec, char *out);
Value blankValue(FieldCodec codec);

// Memo pointers: the block number, 0 when there is none.
quint32 memoBlock(const Field &field, const char *bytes);
void putMemoBlock(const Field &field, quint32 block, char *out);

} // namespace store::codec
