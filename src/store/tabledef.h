#pragma once

#include <QList>
#include <QString>

namespace store {

// A field as a table is created with it. type is the xBase letter: C N F D L M I Y T B.
struct FieldDef
{
    QString name;
    char type = 'C';
    int length = 0;
    int decimals = 0;
};

// One part of an index key.
struct KeyPart
{
    enum class Form {
        AsIs,       // the field's value (text, number as number, date, logical)
        Upper,      // text in upper case
        DateYmd,    // a date as the text yyyymmdd
        NumberText, // a number as right-aligned text of the field's width, for joining
    };
    QString field;
    Form form = Form::AsIs;
};

// An index tag: a name and a key made of one or more parts, joined as text when several.
struct TagDef
{
    QString name;
    QList<KeyPart> parts;
    bool descending = false;
};

// The program's own definition of a table: its fields and its tags. Each table is defined
// once, by the subsystem that owns it.
struct TableDef
{
    QString name; // lower case, without extension
    QList<FieldDef> fields;
    QList<TagDef> tags;
    // Another program's table whose own index file (.cdx) and its header mark stay when only
    // delete marks change: a mark changes no key.
    bool foreignIndexSurvivesDeleteMarks = false;
};

} // namespace store
