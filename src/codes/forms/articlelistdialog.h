#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace codes {

class ArticleList;

namespace forms {

// The article list over its model: the search row, a read-only table of the articles, the
// button for a new article. A click or Enter opens the article form, the right button the menu;
// Escape closes the list.
class ArticleListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ArticleListDialog(ArticleList &list, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QLineEdit *searchText() const { return m_text; }
    QComboBox *searchField() const { return m_field; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();
    void openMenu(const QPoint &at);

    ArticleList &m_list;
    QLineEdit *m_text;
    QComboBox *m_field;
    QTableWidget *m_table;
};

} // namespace forms
} // namespace codes
