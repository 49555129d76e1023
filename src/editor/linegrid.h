#pragma once

#include "config/fcvar.h"
#include "documents/docline.h"
#include "editor/articleport.h"
#include "store/decimal.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace editor {

constexpr int rowCount = 160;
constexpr int cellCount = 7;

// Cell digits of a row.
namespace cell {
constexpr int code = 1;
constexpr int description = 2;
constexpr int quantity = 3;
constexpr int price = 4;
constexpr int discount = 5;
constexpr int amount = 6;
constexpr int vat = 7;
} // namespace cell

constexpr int codeCellLength = 16;
constexpr int descriptionCellLength = 50;

struct GridRow
{
    QString code; // cell 1
    QString description;
    store::Decimal quantity;
    store::Decimal price; // including VAT in that price mode
    store::Decimal discount;
    store::Decimal amount; // unrounded, never stored
    store::Decimal vat;
    store::Decimal booked; // the quantity of the stored line when the editor opened
    bool narrow = false;   // the code shows in the narrow face

    // The test by which the save stores a row.
    bool holdsLine() const;
};

struct CellRef
{
    int row = 0;
    int cell = 0;
    bool operator==(const CellRef &) const = default;
};

// What a focus handler asks of the focus once it has run to its end.
struct FocusOutcome
{
    bool refused = false;         // the box being left keeps the focus; the move does not happen
    std::optional<CellRef> focus; // where the handler sends the focus instead of the move
};

struct DisplayTotals
{
    store::Decimal totexcl;
    store::Decimal totbtw;
    store::Decimal totaal;
};

// The document the grid edits, as far as its rows depend on it.
struct GridDocument
{
    QString type;           // header `type`
    store::Decimal btwvoet; // the document's VAT rate: every blank row gets it
    bool off = false;       // held in the quote book
};

// The line grid of the document editor: 160 rows of seven cells and the booked quantities, the
// current row `x` and `n`, and the cell handlers that run when the boxes are entered and left.
class LineGrid
{
public:
    LineGrid(ArticleCodes &codes,
             EditorDialogs &dialogs,
             const config::FcVar &fcvar,
             const GridDocument &document);

    // Fills the rows from the stored lines; gives the cell that gets the first focus. Lines
    // beyond row 160 are kept out of sight for the save, with a warning.
    CellRef load(const QList<documents::DocumentLine> &lines);

    const GridRow &row(int r) const { return m_rows.at(r - 1); }
    // The document's rate changed (another customer): rows filled from now on take it; rows
    // already filled keep theirs.
    void setDocumentRate(const store::Decimal &btwvoet) { m_document.btwvoet = btwvoet; }
    bool pricesIncludeVat() const { return m_includeVat; }
    int hiddenLineCount() const { return int(m_overflow.size()); }

    // A cell as its box shows it (numbers with two decimals), and a box's text stored into its
    // cell on leaving. Numbers accept either decimal separator; anything else reads 0.
    QString cellText(int r, int c) const;
    void setCellText(int r, int c, const QString &text);

    // The shared current row.
    const QString &x() const { return m_x; }
    int n() const { return m_n; }
    void setX(int r) { m_x = QString::number(r); }

    // Typing mode: true while a code box is typed over.
    bool overwrite() const { return m_overwrite; }
    bool stockLineVisible() const { return m_stockVisible; }
    const QString &stockLine() const { return m_stockLine; }
    const DisplayTotals &totals() const { return m_totals; }

    // Rows changed since the last call, as a range (empty when first > last).
    std::pair<int, int> takeChangedRows();

    // The events of a row's boxes and buttons.
    void enterCode(int r);
    FocusOutcome leaveCode(int r);
    FocusOutcome enterDescription(int r);
    void leaveDescription(int r);
    void enterQuantity(int r);
    // A value its field cannot store is refused with a message; the box keeps the focus.
    FocusOutcome leaveQuantity(int r);
    FocusOutcome leavePrice(int r);
    FocusOutcome leaveDiscount(int r); // whole percentages from 0 to 100
    FocusOutcome leaveVat(int r);
    void clickDelete(int r);
    FocusOutcome clickInsert(int r);

    // The operations, on the row `x` (or `n`) names.
    void n1lostfocus();
    void n2gotfocus();
    void n2lostfocus();
    void n3gotfocus();
    void n3lostfocus();
    void n4lostfocus();
    void n6lostfocus();
    void berekentot();
    void verwijderlijn();
    bool insertlijn(); // false when refused: row 160 holds a line

    // The lines a save stores: the rows holding a line in row order, then the lines that did not
    // fit; unit prices excluding VAT, rounded to cents.
    QList<documents::DocumentLine> linesToStore() const;
    // Per article code (trimmed, upper case), the quantity the save takes from stock: the
    // quantity saved less the quantity loaded, negated for a credit note (it books its lines
    // in). Codes whose quantities cancel out are left out; empty when the document books no
    // stock. The save skips articles not stock-managed.
    QMap<QString, store::Decimal> stockDeltas() const;

private:
    GridRow &at(int r) { return m_rows[r - 1]; }
    int currentRow() const;
    GridRow blankRow() const;
    GridRow rowFromLine(const documents::DocumentLine &line) const;
    void fillFromArticle(int r, const Article &article, const store::Decimal &quantity);
    void groupFill(int r, const QString &code);
    static void showVatFree(GridRow &row); // a "0BTW" code's VAT cell shows 0
    bool refuseUnstorable(int r, int c);   // quantity or price beyond its field: said, true
    void applyFontRuleBothWays();
    void changed(int first, int last);
    bool french() const { return m_fcvar.frans; }
    bool booksStock() const;
    // The rate a line is taxed at by its class (a "0BTW" code is VAT-free): the screen's
    // totals, the stored price and the document's totals all take it.
    store::Decimal lineRate(const QString &code, const store::Decimal &vat) const;

    ArticleCodes &m_codes;
    EditorDialogs &m_dialogs;
    config::FcVar m_fcvar;
    GridDocument m_document;
    bool m_includeVat;
    std::array<GridRow, rowCount> m_rows;
    QList<documents::DocumentLine> m_overflow;
    QMap<QString, store::Decimal> m_loaded; // quantity loaded per article code
    QString m_x = QStringLiteral("1");
    int m_n = 1;
    bool m_overwrite = false;
    bool m_stockVisible = false;
    QString m_stockLine;
    std::optional<CellRef> m_focusRequest;
    DisplayTotals m_totals;
    int m_changedFirst = 1;
    int m_changedLast = rowCount;
};

// The font rule's test: a code longer than nine characters, blanks around it not counted.
bool isLongCode(const QString &code);

} // namespace editor
