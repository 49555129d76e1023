/*
 * Edits one remark in a modeless dialog and writes it back through setGeneralRemark when the box
 * loses focus or the dialog finishes. Both paths end in store, which compares the text with
 * m_stored and skips the write when nothing changed.
 */
#include "config/forms/boodschapwindow.h"
#include "app/forms/plainlabel.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace config::forms {

BoodschapWindow::BoodschapWindow(app::RunContext &ctx,
                                 const QString &title,
                                 const QString &explanation,
                                 QWidget *parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_edit(new QPlainTextEdit(this))
    , m_stored(generalRemark(ctx))
{
    setWindowTitle(title);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    m_edit->setObjectName(QStringLiteral("boodschap"));
    m_edit->setPlainText(m_stored);
    m_edit->installEventFilter(this);
    layout->addWidget(m_edit);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(::forms::plainLabel(explanation, this));
    bottom->addStretch();
    auto *back = new QPushButton(QStringLiteral("Terug"), this);
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(back);
    layout->addLayout(bottom);
}

bool BoodschapWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::FocusOut)
        store();
    return QDialog::eventFilter(watched, event);
}

void BoodschapWindow::done(int result)
{
    // accept and reject both come here, Escape and the close box by way of reject, so the text is
    // stored before the base class closes the window.
    store();
    QDialog::done(result);
}

void BoodschapWindow::store()
{
    const QString remark = m_edit->toPlainText();
    if (remark == m_stored)
        return;
    // m_stored moves on only after a successful write, so a failed one is tried again at the next
    // focus loss or close.
    if (setGeneralRemark(m_ctx, remark).ok())
        m_stored = remark;
}

void QtGeneralRemarkWindow::open(app::RunContext &ctx,
                                 const QString &title,
                                 const QString &explanation)
{
    // Modeless: it deletes itself when closed.
    auto *window = new BoodschapWindow(ctx, title, explanation, QApplication::activeWindow());
    // show returns at once, so ctx has to outlive this call and the window.
    window->show();
}

} // namespace config::forms
