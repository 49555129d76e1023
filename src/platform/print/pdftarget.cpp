/*
 * Builds a PDF in a memory buffer and puts it on disk only in finish. begin makes the folder, the
 * buffer and the writer and starts the painter; finish ends the painter, takes the bytes, saves
 * them and then shows the file if asked. A set m_buffer marks a job in progress, so abandon does
 * nothing once the job has ended.
 */
#include "platform/print/pdftarget.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace print {

PdfTarget::PdfTarget(QString path, bool show, PdfViewer *viewer)
    : m_path(std::move(path))
    , m_show(show)
    , m_viewer(viewer)
{}

PdfTarget::~PdfTarget()
{
    // The painter lives in the base class and would outlive the writer it paints on, so it is
    // ended here first.
    abandon();
}

bool PdfTarget::begin(QString *error)
{
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("De map %1 kon niet gemaakt worden").arg(dir);
        return false;
    }
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_buffer.get());
    setUpPage(*m_writer);
    m_writer->setCreator(QStringLiteral("Tarvelin"));
    m_writer->setTitle(m_title.isEmpty() ? QFileInfo(m_path).completeBaseName() : m_title);
    // When this fails the buffer stays set until abandon, which PrintJob::finish calls for a
    // failed job.
    return beginPainting(m_writer.get(), error);
}

void PdfTarget::newPage()
{
    m_writer->newPage();
}

bool PdfTarget::finish(QString *error)
{
    if (!m_buffer)
        return false;
    // The order matters: the painter ends before its writer goes, and the writer goes before the
    // buffer it writes to.
    const bool painted = endPainting();
    m_writer.reset();
    const QByteArray pdf = m_buffer->data();
    m_buffer.reset();
    // QSaveFile writes beside the target and renames over it on commit.
    QSaveFile file(m_path);
    if (!painted) {
        if (error)
            *error = QStringLiteral("%1 kon niet opgemaakt worden").arg(m_path);
        return false;
    }
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1 kon niet geschreven worden: %2")
                             .arg(m_path, file.errorString());
        return false;
    }
    if (m_show && m_viewer)
        m_viewer->show(m_path);
    return true;
}

void PdfTarget::abandon()
{
    if (!m_buffer)
        return;
    endPainting();
    m_writer.reset();
    m_buffer.reset();
}

} // namespace print
