#pragma once

#include <QDateTime>
#include <QString>

namespace app {
class RunContext;
}

// The PDF printer writes its file on its own; the mail path waits for it, and must take only
// the file of this print, never an older one of the same name.
namespace documents {

// How long the driver waits between two looks at the file; tests put a short one in place.
class PdfPause
{
public:
    virtual ~PdfPause() = default;
    virtual void pause(int milliseconds) = 0;
};

// The run's pause: unless the run's services hold another, a wait that keeps the screen alive.
PdfPause &pdfPause(app::RunContext &ctx);

// A PDF about to be printed: an older file of the name is removed first, or, when it cannot
// be removed, remembered, so that only a file written by this print counts.
class FreshPdf
{
public:
    static constexpr int Waits = 8;
    static constexpr int WaitMs = 3000;

    explicit FreshPdf(QString path);

    const QString &path() const { return m_path; }
    bool isThere() const; // the file of this print exists
    // Looks, and while the file is missing waits, at most Waits times. Without a print there
    // is nothing to wait for.
    bool waitFor(app::RunContext &ctx, bool printed) const;

private:
    QString m_path;
    bool m_stale = false; // an older file stayed in place
    QDateTime m_staleTime;
    qint64 m_staleSize = -1;
};

} // namespace documents
