/*
 * Reads a report template line by line into a Template. Each line becomes a Statement, and its
 * first word is judged by the rules for an open band or by those for the top level, depending on
 * whether a band is open. Rules that span several lines are checked after the last one, and the
 * item fonts are filled in after that, so definitions may come later than their use. The first
 * error ends the work and is reported with file and line. Expressions are parsed here, but the
 * names in them are not looked up.
 */
#include "platform/report/parser.h"

#include "platform/fileutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace report {

namespace {

// Reads the tokens of one statement.
class Statement
{
public:
    // The list must end with an End token: peek() does no bounds check, and the cursor stays
    // inside the list because End is never consumed.
    explicit Statement(QList<Token> tokens)
        : t(std::move(tokens))
    {}

    bool atEnd() const { return t[p].type == Token::Type::End; }
    const Token &peek() const { return t[p]; }
    // For optional words: when the keyword is not there, nothing is consumed and no error is set.
    bool accept(QStringView keyword)
    {
        if (peek().isName(keyword)) {
            ++p;
            return true;
        }
        return false;
    }
    // Lowercases, so keywords and group names can be compared exactly afterwards. On failure the
    // cursor does not move, so a loop that reads words has to test failed() or it would never end.
    QString word()
    {
        if (peek().type != Token::Type::Name) {
            fail(QStringLiteral("naam verwacht"));
            return {};
        }
        return t[p++].text.toLower();
    }
    // The tokenizer delivers a minus sign as its own symbol, so -1.5 arrives as two tokens and is
    // put together here. A failure gives 0 and lets the caller read on; the error is looked at
    // later.
    double number()
    {
        bool negative = false;
        if (peek().isSymbol(u"-")) {
            negative = true;
            ++p;
        }
        if (peek().type != Token::Type::Number) {
            fail(QStringLiteral("getal verwacht"));
            return 0;
        }
        const double v = t[p++].text.toDouble();
        return negative ? -v : v;
    }
    QString string()
    {
        if (peek().type != Token::Type::String) {
            fail(QStringLiteral("tekst tussen aanhalingstekens verwacht"));
            return {};
        }
        return t[p++].text;
    }
    // Shares the token list and the cursor with the expression parser. In text 1 2 name bold the
    // expression ends after name, and bold is left to be read as an option.
    Expression expression()
    {
        QString why;
        auto e = Expression::parse(t, p, &why);
        if (!e) {
            fail(why);
            return {};
        }
        return *e;
    }
    void expectEnd()
    {
        if (!failed() && !atEnd())
            fail(QStringLiteral("onverwacht '%1'").arg(peek().text));
    }

    // The first error is kept, because callers often read on after a failure and later complaints
    // would hide the cause.
    void fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
    }
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    QList<Token> t;
    int p = 0;
    QString m_error;
};

// Expects a word that is already in lower case, as word() returns it. On false, *kind is left
// untouched.
bool readBandKind(const QString &word, Band::Kind *kind)
{
    static const struct
    {
        const char *name;
        Band::Kind kind;
    } kinds[] = {
            {"title", Band::Kind::Title},
            {"pageheader", Band::Kind::PageHeader},
            {"groupheader", Band::Kind::GroupHeader},
            {"detail", Band::Kind::Detail},
            {"groupfooter", Band::Kind::GroupFooter},
            {"summary", Band::Kind::Summary},
            {"pagefooter", Band::Kind::PageFooter},
    };
    for (const auto &k : kinds) {
        if (word == QLatin1String(k.name)) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

// The face is required and the size is not; without a size the font keeps the one it had.
void readFont(Statement &s, print::Font *font)
{
    font->face = s.string();
    if (s.peek().type == Token::Type::Number)
        font->size = s.number();
}

// What an item says of its font; the rest comes from the template's font.
struct FontChoice
{
    std::optional<QString> face;
    std::optional<double> size;
    // Needs no optional: an item can turn bold on, but has no option to turn the template's bold
    // off.
    bool bold = false;
};

// Row and column come first, then the fields that belong to the kind, then options in free order.
// Reads are not checked one by one; after a failure they return zeros or empty values, and the
// statement is rejected by the caller. In text 2 5 name width 20, the item stands at row 2, column
// 5, with a width of 20.
Item readItem(Statement &s, const QString &kind, int line, FontChoice *font)
{
    Item item;
    item.line = line;
    item.row = s.number();
    item.col = s.number();
    if (kind == QLatin1String("text")) {
        item.kind = Item::Kind::Text;
        item.value = s.expression();
    } else if (kind == QLatin1String("image")) {
        item.kind = Item::Kind::Image;
        item.rows = s.number();
        item.cols = s.number();
        item.value = s.expression();
    } else {
        item.kind = kind == QLatin1String("line") ? Item::Kind::Line : Item::Kind::Box;
        item.rows = s.number();
        item.cols = s.number();
    }
    // A failed read consumes nothing, so without the failed() test a bad option would keep this
    // loop going forever.
    while (!s.failed() && !s.atEnd()) {
        const QString option = s.word();
        // Apart from when, which all kinds accept, options are tied to the kind: keep and stretch
        // to images, weight to lines and boxes, the rest to texts. On another kind they are
        // reported as unknown.
        const bool text = item.kind == Item::Kind::Text;
        if (option == QLatin1String("when")) {
            item.when = s.expression();
        } else if (text && option == QLatin1String("font")) {
            font->face = s.string();
            if (s.peek().type == Token::Type::Number)
                font->size = s.number();
        } else if (text && option == QLatin1String("bold")) {
            font->bold = true;
        } else if (text && option == QLatin1String("picture")) {
            item.picture = s.string();
        } else if (text && option == QLatin1String("width")) {
            item.width = s.number();
        } else if (text && option == QLatin1String("left")) {
            item.align = print::Align::Left;
        } else if (text && option == QLatin1String("right")) {
            item.align = print::Align::Right;
        } else if (text && option == QLatin1String("center")) {
            item.align = print::Align::Center;
        } else if (item.kind == Item::Kind::Image && option == QLatin1String("keep")) {
            item.fit = print::Fit::Keep;
        } else if (item.kind == Item::Kind::Image && option == QLatin1String("stretch")) {
            item.fit = print::Fit::Stretch;
        } else if (!text && item.kind != Item::Kind::Image && option == QLatin1String("weight")) {
            item.weight = s.number();
        } else if (!s.failed()) {
            s.fail(QStringLiteral("onbekende optie '%1'").arg(option));
        }
    }
    return item;
}

// Parses one template and is then done with, since the template, the open band and the error are
// kept as state. A set m_band means that the lines between band and end are being read.
class TemplateParser
{
public:
    explicit TemplateParser(QString file) { t.file = std::move(file); }

    std::optional<Template> run(const QString &text, QString *error)
    {
        // A carriage return before the line feed stays on the line, where the tokenizer skips it
        // as white space.
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size() && m_error.isEmpty(); ++i)
            statement(lines[i], i + 1);
        // Reports the line where the band was opened, as the end of the text would not show which
        // band is meant.
        if (m_error.isEmpty() && m_band)
            fail(m_band->line, QStringLiteral("'end' ontbreekt"));
        if (m_error.isEmpty())
            checkWhole();
        // Has to wait until the checks passed: it looks bands up by index, and a band that was
        // never closed is not in the list.
        if (m_error.isEmpty())
            resolveFonts();
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return std::nullopt;
        }
        return t;
    }

private:
    void fail(int line, const QString &why)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1:%2: %3").arg(t.file).arg(line).arg(why);
    }

    void statement(const QString &line, int number)
    {
        QString why;
        QList<Token> tokens = tokenize(line, &why);
        // An empty list means a lexical error. A blank or comment line has its End token and is
        // skipped just below.
        if (tokens.isEmpty())
            return fail(number, why);
        Statement s(tokens);
        if (s.atEnd())
            return;
        const QString keyword = s.word();
        if (m_band)
            bandStatement(s, keyword, number);
        else
            topStatement(s, keyword, number);
        // Catches words left over after a complete statement, such as end extra. By then the
        // statement may already have changed the template, which does not matter because run()
        // returns no template after an error.
        s.expectEnd();
        if (s.failed())
            fail(number, s.error());
    }

    void bandStatement(Statement &s, const QString &keyword, int line)
    {
        if (keyword == QLatin1String("end")) {
            // The band enters the template only now, complete with its items.
            t.bands.append(*m_band);
            m_band.reset();
        } else if (keyword == QLatin1String("text") || keyword == QLatin1String("image")
                   || keyword == QLatin1String("line") || keyword == QLatin1String("box")) {
            FontChoice font;
            m_band->items.append(readItem(s, keyword, line, &font));
            // The open band is not in t.bands yet, so the current size is the index it will get at
            // end. Items of the first band record 0, those of the second 1.
            m_fonts.append({int(t.bands.size()), int(m_band->items.size()) - 1, font});
        } else {
            s.fail(QStringLiteral("'%1' hoort niet in een band").arg(keyword));
        }
    }

    void topStatement(Statement &s, const QString &keyword, int line)
    {
        if (keyword == QLatin1String("report")) {
            t.title = s.string();
        } else if (keyword == QLatin1String("page")) {
            while (!s.failed() && !s.atEnd()) {
                const QString what = s.word();
                if (what == QLatin1String("top"))
                    t.top = s.number();
                else if (what == QLatin1String("bottom"))
                    t.bottom = s.number();
                else
                    s.fail(QStringLiteral("onbekende optie '%1'").arg(what));
            }
        } else if (keyword == QLatin1String("font")) {
            // A second font line replaces the face and also the bold setting, which becomes false
            // unless bold is repeated; the size stays when none is given.
            readFont(s, &t.font);
            t.font.bold = s.accept(u"bold");
        } else if (keyword == QLatin1String("labels")) {
            Labels l;
            while (!s.failed() && !s.atEnd()) {
                const QString what = s.word();
                // The conversion cuts off the fraction, so 2.9 becomes 2, and 0.5 becomes 0, which
                // the check below refuses.
                if (what == QLatin1String("across"))
                    l.across = int(s.number());
                else if (what == QLatin1String("down"))
                    l.down = int(s.number());
                else if (what == QLatin1String("width"))
                    l.width = s.number();
                else if (what == QLatin1String("height"))
                    l.height = s.number();
                else if (what == QLatin1String("left"))
                    l.left = s.number();
                else if (what == QLatin1String("top"))
                    l.top = s.number();
                else
                    s.fail(QStringLiteral("onbekende optie '%1'").arg(what));
            }
            // Checked after the loop because the options may come in any order.
            if (!s.failed() && (l.across < 1 || l.down < 1 || l.width <= 0 || l.height <= 0))
                s.fail(QStringLiteral("labels vragen across, down, width en height"));
            t.labels = l;
        } else if (keyword == QLatin1String("group")) {
            Group g;
            g.line = line;
            g.name = s.word();
            // The word on is required and marks where the name ends and the key expression begins.
            if (!s.accept(u"on"))
                return s.fail(QStringLiteral("'on' verwacht"));
            g.key = s.expression();
            while (!s.failed() && !s.atEnd()) {
                if (s.accept(u"repeat"))
                    g.repeat = true;
                else if (s.accept(u"newpage"))
                    g.newPage = true;
                else
                    s.fail(QStringLiteral("onbekende optie '%1'").arg(s.peek().text));
            }
            t.groups.append(g);
        } else if (keyword == QLatin1String("total")) {
            Total total;
            total.line = line;
            total.name = s.word();
            if (s.accept(u"sum")) {
                total.kind = Total::Kind::Sum;
                total.value = s.expression();
            } else if (s.accept(u"count")) {
                // A count has no expression, so the value of the total stays null.
                total.kind = Total::Kind::Count;
            } else {
                return s.fail(QStringLiteral("'sum' of 'count' verwacht"));
            }
            // A total runs over the whole report unless told otherwise. The words report and page
            // are accepted by checkWhole without a group of that name.
            total.reset = QStringLiteral("report");
            if (s.accept(u"reset"))
                total.reset = s.word();
            t.totals.append(total);
        } else if (keyword == QLatin1String("band")) {
            Band b;
            b.line = line;
            if (!readBandKind(s.word(), &b.kind))
                return s.fail(QStringLiteral("onbekende band"));
            // The other kinds keep an empty group name, which is how checkWhole knows that there
            // is no group to look up.
            if (b.kind == Band::Kind::GroupHeader || b.kind == Band::Kind::GroupFooter)
                b.group = s.word();
            while (!s.failed() && !s.atEnd()) {
                if (s.accept(u"height"))
                    b.height = s.number();
                else if (s.accept(u"when"))
                    b.when = s.expression();
                else
                    s.fail(QStringLiteral("onbekende optie '%1'").arg(s.peek().text));
            }
            // From here on lines go to bandStatement until end closes the band. That method does
            // not accept band, so bands cannot be nested.
            m_band = b;
        } else if (keyword == QLatin1String("text") || keyword == QLatin1String("image")
                   || keyword == QLatin1String("line") || keyword == QLatin1String("box")
                   || keyword == QLatin1String("end")) {
            // These words do exist, so the message says where they belong instead of calling them
            // unknown.
            s.fail(QStringLiteral("'%1' hoort alleen in een band").arg(keyword));
        } else {
            s.fail(QStringLiteral("onbekend: '%1'").arg(keyword));
        }
    }

    bool hasGroup(const QString &name) const
    {
        for (const Group &g : t.groups) {
            if (g.name == name)
                return true;
        }
        return false;
    }

    // Runs after the last line, so a band or a total may name a group that is defined further
    // down.
    void checkWhole()
    {
        for (int i = 0; i < t.bands.size(); ++i) {
            const Band &b = t.bands[i];
            if (!b.group.isEmpty() && !hasGroup(b.group))
                return fail(b.line, QStringLiteral("onbekende groep '%1'").arg(b.group));
            // Two bands clash when both kind and group are equal. Headers for two different groups
            // may stand side by side, but a second detail band is refused, since both have an
            // empty group.
            for (int j = 0; j < i; ++j) {
                if (t.bands[j].kind == b.kind && t.bands[j].group == b.group)
                    return fail(b.line, QStringLiteral("deze band staat er al"));
            }
            // Together with the duplicate check this leaves a label template at most one band.
            if (t.labels && b.kind != Band::Kind::Detail)
                return fail(b.line, QStringLiteral("etiketten hebben alleen een detailband"));
        }
        for (int i = 0; i < t.groups.size(); ++i) {
            for (int j = 0; j < i; ++j) {
                if (t.groups[j].name == t.groups[i].name)
                    return fail(t.groups[i].line, QStringLiteral("deze groep staat er al"));
            }
        }
        if (t.labels && !t.groups.isEmpty())
            return fail(t.groups.first().line, QStringLiteral("etiketten hebben geen groepen"));
        for (const Total &total : t.totals) {
            if (total.reset != QLatin1String("report") && total.reset != QLatin1String("page")
                && !hasGroup(total.reset))
                return fail(total.line, QStringLiteral("onbekende groep '%1'").arg(total.reset));
        }
        if (t.bottom <= t.top)
            fail(1, QStringLiteral("page: bottom moet onder top liggen"));
    }

    // The template's font may be set after the bands, so the items get theirs at the end.
    void resolveFonts()
    {
        for (const auto &[band, item, choice] : m_fonts) {
            print::Font &f = t.bands[band].items[item].font;
            // Starts from the complete template font and then overrides only what the item stated.
            // With a template font of size 10 in bold, an item that asks for size 8 gets size 8,
            // still in bold.
            f = t.font;
            if (choice.face)
                f.face = *choice.face;
            if (choice.size)
                f.size = *choice.size;
            f.bold = f.bold || choice.bold;
        }
    }

    struct ItemFont
    {
        int band;
        int item;
        FontChoice choice;
    };
    Template t;
    // Holds indexes and not pointers, because the open band is copied into t.bands at end and the
    // lists may move their contents while growing.
    QList<ItemFont> m_fonts;
    std::optional<Band> m_band;
    QString m_error;
};

} // namespace

// The file name is used only in error messages; nothing is opened here.
std::optional<Template> parseTemplate(const QString &text, const QString &file, QString *error)
{
    return TemplateParser(file).run(text, error);
}

std::optional<Template> loadTemplate(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Rapport %1 niet gevonden").arg(path);
        return std::nullopt;
    }
    // The content is decoded as UTF-8, and the path becomes the prefix of parse errors, as in
    // sales.rpt:12: followed by the reason.
    return parseTemplate(QString::fromUtf8(f.readAll()), path, error);
}

std::optional<Template> findTemplate(const QString &reportsDir, const QString &name, QString *error)
{
    // Callers pass the name without its extension: sales is looked for as sales.rpt. When it is
    // not found, the message shows the path where it was expected in the reports directory.
    const QString fileName = name + QStringLiteral(".rpt");
    const QString path = platform::files::findFile(reportsDir, fileName);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("Rapport %1 niet gevonden")
                             .arg(QDir(reportsDir).filePath(fileName));
        return std::nullopt;
    }
    return loadTemplate(path, error);
}

} // namespace report
