#pragma once

#include "store/decimal.h"
#include "texteditor/parameter.h"
#include "texteditor/stockbook.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace app {
class RunContext;
class Screen;
} // namespace app
namespace store {
class WorkArea;
}

namespace texteditor {

// The older document editor: a character screen with one input row per line, every entry
// written to the tables at once. The header is current in slot 1, the lines in slot 4, the
// customer in slot 2, `fcvar` in slot 10; it opens `codes` in slot 3 itself.
class TextEditor
{
public:
    static constexpr int firstRow = 7;
    static constexpr int lastRow = 22;
    static constexpr int pageLines = 15;

    TextEditor(app::RunContext &ctx, app::Screen &screen, const Parameter &parameter);
    ~TextEditor();

    // Opens the document, takes input until it ends and finishes the document as input ended.
    void run();

    // How input ended.
    enum class End { Abandoned, Left, Closed, Stopped };

    // Shown on screen: the page display with page k (1 the last page).
    void disfact(int page);
    int inputRow() const { return m_row; }

private:
    // Opening.
    bool openNew();
    void openExisting();
    void copyCustomer(bool forNew);
    void drawHeader();
    void drawCustomerRows(const QString &plate,
                          const QString &name,
                          const QString &address,
                          const QString &chassis);
    QString title() const;

    // Input.
    End input();
    bool askAbandon();
    void afterEntry(bool newLine);

    // Lines.
    QList<quint32> lineRecords() const;
    int numcodes() const { return int(lineRecords().size()); }
    void showLine(int row, quint32 recno);
    void countLine(quint32 recno);
    void showTotals();
    void showWindow(int first);
    bool freeLine(const QString &code);
    bool articleLine(const QString &code);
    bool articleFromCurrent();
    bool createArticle(const QString &code);
    void topUpIfEmpty(const QString &code);
    void stockMessage(const QString &text);
    void goBack();
    void editLine(quint32 recno, int row, const QString &code);
    void editFree(int row, const QString &code);
    bool editArticle(int row);

    // Odometer and customer.
    void odometer();
    void customer();
    // Description search; true when an article was chosen and is current.
    bool zoekcode();
    QStringList codelist(const QString &text);
    bool kiescode(const QStringList &entries);

    void setRow(int row);
    store::WorkArea &header() const;
    store::WorkArea &lines() const;
    store::WorkArea &codes() const;
    store::WorkArea &klanten() const;
    store::Decimal standardRate() const;
    bool quoteBook() const { return m_param.book == documents::Book::Quotes; }
    bool editing() const { return m_param.mode == documents::DocumentMode::Edit; }
    void finish(End end);

    app::RunContext &m_ctx;
    app::Screen &m_screen;
    Parameter m_param;
    bool m_credit = false;
    std::unique_ptr<StockBook> m_stock;
    int m_row = firstRow;
    int m_first = 0;      // index of the first line shown
    int m_lastShown = -1; // row of the last line shown, -1 when none
    store::Decimal m_dise;
    store::Decimal m_disi;
    bool m_linesChanged = false;
};

} // namespace texteditor
