/*
 * Replies go out as JSON in a temporary folder, a Python process is started on it, and the
 * constructor blocks until that process has written a port file there. Tests then point their
 * client at the host or URL built from the port, and later read back the request log. Script,
 * port, certificates and log all pass through the one folder, which lasts as long as the object.
 */
#pragma once

// The loopback stand-in of the Car-Pass service (fake_carpass.py), started for one test.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

struct FakeReply
{
    int status = 200;
    QString body;
    double delaySeconds = 0;
};

struct RecordedRequest
{
    QString method;
    QString path;
    QJsonObject headers; // names in lower case
    QString body;
};

class FakeCarPass
{
public:
    // "METHOD /path" and its replies, one per call, the last one repeated.
    using Script = std::vector<std::pair<QString, std::vector<FakeReply>>>;

    explicit FakeCarPass(const Script &script)
    {
        QJsonObject root;
        for (const auto &[key, replies] : script) {
            QJsonArray list;
            for (const FakeReply &r : replies)
                list.append(QJsonObject{
                        {"status", r.status}, {"body", r.body}, {"delay", r.delaySeconds}});
            // Inserting replaces, so a key listed twice in the script keeps just its last list of
            // replies.
            root.insert(key, list);
        }
        const QString scriptPath = m_dir.filePath(QStringLiteral("script.json"));
        QFile f(scriptPath);
        if (f.open(QIODevice::WriteOnly))
            f.write(QJsonDocument(root).toJson());
        // Closing flushes the JSON to disk; the process started next could otherwise read a
        // partial script.
        f.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral(TARV_TEST_SCRIPTS "/fake_carpass.py"),
                         QStringLiteral("--dir"),
                         m_dir.path(),
                         QStringLiteral("--script"),
                         scriptPath});
        // Ready once it has written its port (key generation takes a moment).
        QFile port(m_dir.filePath(QStringLiteral("port")));
        // 400 polls of 25 ms bound the wait at about ten seconds.
        for (int i = 0; i < 400 && !port.exists(); ++i) {
            if (m_process.state() == QProcess::NotRunning)
                break;
            QThread::msleep(25);
        }
        // The port stays 0 when the file is missing or holds no number, which the expectation
        // below reports. That expectation is not fatal: the test body still runs, with port 0.
        if (port.open(QIODevice::ReadOnly))
            m_port = port.readAll().trimmed().toInt();
        EXPECT_GT(m_port, 0) << "the fake Car-Pass service did not start";
    }
    ~FakeCarPass()
    {
        // The process is ended and waited for here, before the members go, so it no longer uses
        // the folder when that is removed.
        m_process.kill();
        m_process.waitForFinished();
    }
    FakeCarPass(const FakeCarPass &) = delete;
    FakeCarPass &operator=(const FakeCarPass &) = delete;

    int port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString url(const QString &path) const
    {
        return QStringLiteral("https://%1%2").arg(host(), path);
    }
    // The authority that signed the service's certificate, and one that did not.
    QString authority() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString otherAuthority() const { return m_dir.filePath(QStringLiteral("other.pem")); }

    // Reads the log afresh on each call, in the order of its lines. A log that can't be opened
    // gives an empty list, just as no requests would.
    std::vector<RecordedRequest> requests() const
    {
        std::vector<RecordedRequest> out;
        QFile f(m_dir.filePath(QStringLiteral("requests.jsonl")));
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            out.push_back({o.value("method").toString(),
                           o.value("path").toString(),
                           o.value("headers").toObject(),
                           o.value("body").toString()});
        }
        return out;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
