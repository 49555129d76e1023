#pragma once

// Article rows of `codes` as the tests write them.

#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QString>

namespace articlestest {

// One article; the amounts are texts as "12.50". A null amount is not written, so that field
// keeps the blank of the appended record.
struct Article
{
    const char *code;
    const char *description = "";
    const char *price = nullptr; // arteuros
    const char *stock = "0";
    bool managed = false;
    const char *minimum = nullptr;  // artmin
    const char *purchase = nullptr; // artinkoop
    bool deleted = false;
};

// Appends the article to the table of the work area, which stays on it. Returns its record
// number.
inline quint32 writeArticle(store::WorkArea &codes, const Article &a)
{
    EXPECT_TRUE(codes.appendBlank().ok());
    const quint32 recno = codes.recno();
    EXPECT_TRUE(codes.replace(u"artikel", QString::fromLatin1(a.code)).ok());
    EXPECT_TRUE(codes.replace(u"beschrijf", QString::fromUtf8(a.description)).ok());
    if (a.price) {
        EXPECT_TRUE(codes.replace(u"arteuros", dec(a.price)).ok());
    }
    EXPECT_TRUE(codes.replace(u"artstock", dec(a.stock)).ok());
    EXPECT_TRUE(codes.replace(u"voorraad", a.managed).ok());
    if (a.minimum) {
        EXPECT_TRUE(codes.replace(u"artmin", dec(a.minimum)).ok());
    }
    if (a.purchase) {
        EXPECT_TRUE(codes.replace(u"artinkoop", dec(a.purchase)).ok());
    }
    if (a.deleted) {
        EXPECT_TRUE(codes.deleteRecord().ok());
    }
    return recno;
}

} // namespace articlestest
