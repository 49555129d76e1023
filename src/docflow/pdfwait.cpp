/*
 * Tells whether the PDF of the current print has arrived and waits for it in steps. A `FreshPdf`
 * must be built before printing starts, since its constructor removes or remembers the older file
 * that `isThere` compares against.
 */
#include "docflow/pdfwait.h"

#include "app/runcontext.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace documents {

namespace {

class EventLoopPause : public PdfPause
{
public:
    void pause(int milliseconds) override
    {
        if (!QCoreApplication::instance()) {
            QThread::msleep(static_cast<unsigned long>(milliseconds));
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        // Timers and repaints go on during the wait, while clicks and keys are held back so the
        // user cannot start something else halfway.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace

PdfPause &pdfPause(app::RunContext &ctx)
{
    std::shared_ptr<PdfPause> &pause = ctx.services.pdfPause;
    if (!pause)
        pause = std::make_shared<EventLoopPause>();
    return *pause;
}

FreshPdf::FreshPdf(QString path)
    : m_path(std::move(path))
{
    const QFileInfo old(m_path);
    if (!old.exists())
        return;
    if (QFile::remove(m_path))
        return;
    m_stale = true;
    m_staleTime = old.lastModified();
    m_staleSize = old.size();
}

bool FreshPdf::isThere() const
{
    QFileInfo info(m_path);
    info.setCaching(false);
    if (!info.isFile())
        return false;
    if (!m_stale)
        return true;
    // An older file that could not be removed counts as replaced once its time is later or its
    // size differs.
    return info.lastModified() > m_staleTime || info.size() != m_staleSize;
}

bool FreshPdf::waitFor(app::RunContext &ctx, bool printed) const
{
    if (isThere())
        return true;
    if (!printed)
        return false;
    // Waits at most 8 times 3000 ms, so 24 seconds with the standard pause.
    for (int i = 0; i < Waits; ++i) {
        pdfPause(ctx).pause(WaitMs);
        if (isThere())
            return true;
    }
    return false;
}

} // namespace documents
