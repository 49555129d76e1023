/*
 * Keeps secrets in the desktop's credential store or, when none answers, in user-only files,
 * behind one read/write interface. SystemSecretStore tries the keychain first and turns to the
 * files only when the failure meant no backend; a refusal ends the call. Keychain jobs are
 * asynchronous, so runJob() waits for them in a local event loop with a time limit. In all the
 * stores an empty string means that nothing is stored, while nullopt or false means failure, with
 * the reason left in errorString().
 */
#include "platform/secrets.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace platform {

namespace {

// Qt names the owner and the current user separately; on Unix both sets come down to the owner's
// bits.
constexpr QFileDevice::Permissions userOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadUser | QFileDevice::WriteUser;
constexpr QFileDevice::Permissions userOnlyDir = userOnlyFile | QFileDevice::ExeOwner
                                                 | QFileDevice::ExeUser;

// A credential store that is locked or asks the user can take a while; one that hangs must not
// hang the program.
constexpr int keychainTimeoutMs = 20000;

// The defaults describe a job that never answered, which is what the caller gets after a timeout.
struct JobOutcome
{
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QString text;
};

// Runs the job to its end in a local event loop. A job that times out deletes itself when it
// finishes later.
JobOutcome runJob(QKeychain::Job *job)
{
    // Shared with the lambda, so the result lives as long as the connection does.
    auto outcome = std::make_shared<JobOutcome>();
    QEventLoop loop;
    job->setAutoDelete(true);
    // The loop is the connection's context object, so the lambda, which refers to it, cannot run
    // once it is gone.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job *j) {
        outcome->finished = true;
        outcome->error = j->error();
        outcome->errorString = j->errorString();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(j))
            outcome->text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(keychainTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). Its quit() then came before the loop ran and has no effect,
    // so exec() would wait out the whole timeout.
    if (!outcome->finished)
        loop.exec();
    QObject::disconnect(job, nullptr, &loop, nullptr);
    if (!outcome->finished)
        outcome->errorString = QStringLiteral("the credential store did not answer");
    return *outcome;
}

// To be asked only about a call that failed: NoError would come out true here as well.
bool meansNoBackend(const JobOutcome &o)
{
    // Refusals by the user or the store are final; anything else means no store answered.
    return !o.finished
           || (o.error != QKeychain::AccessDeniedByUser && o.error != QKeychain::AccessDenied);
}

} // namespace

// --- FileSecretStore

FileSecretStore::FileSecretStore(QString directory)
    : m_dir(std::move(directory))
{}

QString FileSecretStore::filePath(const QString &key) const
{
    // The hash lets a key hold any characters, slashes included, and still give a valid file name.
    // The first 32 hex digits are 16 bytes of it. Changing the hash or the length would leave the
    // secrets already stored unfound.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return m_dir + QStringLiteral("/secret-") + QString::fromLatin1(hash.toHex().left(32));
}

std::optional<QString> FileSecretStore::read(const QString &key)
{
    QFile file(filePath(key));
    // A missing file means no secret is stored, which is an answer and not a failure.
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

bool FileSecretStore::write(const QString &key, const QString &secret)
{
    // Cleared first, so that a removal or a failed write does not report the path of an earlier
    // one.
    setNewPlainFile({});
    const QString path = filePath(key);
    // Asked before writing, because after the commit the file exists either way.
    const bool held = QFile::exists(path);
    // Removal comes before the folder is made, so clearing a key never creates one; a key without
    // a file counts as removed.
    if (secret.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path)) {
            setError(QStringLiteral("cannot remove %1").arg(path));
            return false;
        }
        return true;
    }
    QDir dir(m_dir);
    if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
        setError(QStringLiteral("cannot create %1").arg(m_dir));
        return false;
    }
    // Every write, not only the first: a folder made by hand or copied keeps whatever mode it
    // had, and its older files with it.
    if (!QFile::setPermissions(m_dir, userOnlyDir)) {
        setError(QStringLiteral("cannot restrict %1").arg(m_dir));
        return false;
    }
    // Symbolic links are left out because setting permissions follows them to files elsewhere.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        QFile::setPermissions(info.filePath(), userOnlyFile);
    // QSaveFile writes to a temporary file and replaces the old one at commit(), so a failed write
    // leaves the previous secret in place.
    QSaveFile file(path);
    // The permissions go on the open file, before a byte of the secret is in it.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(userOnlyFile)) {
        setError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    // The result needs no check here: after a write error commit() fails.
    file.write(secret.toUtf8());
    if (!file.commit()) {
        setError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (!held)
        setNewPlainFile(path);
    return true;
}

// --- KeychainSecretStore

KeychainSecretStore::KeychainSecretStore(QString service)
    : m_service(std::move(service))
{}

// Without an application object the local event loop of runJob() cannot work, and without a
// session bus no credential store can be reached.
bool KeychainSecretStore::isUsable()
{
    return QCoreApplication::instance() && QDBusConnection::sessionBus().isConnected();
}

std::optional<QString> KeychainSecretStore::read(const QString &key)
{
    // Not deleted here: runJob() sets the job to delete itself.
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    const JobOutcome o = runJob(job);
    // The flag describes the latest call only; SystemSecretStore reads it right after a failure.
    m_noBackend = false;
    if (o.finished && o.error == QKeychain::NoError)
        return o.text;
    if (o.finished && o.error == QKeychain::EntryNotFound)
        return QString();
    m_noBackend = meansNoBackend(o);
    setError(o.errorString);
    return std::nullopt;
}

bool KeychainSecretStore::write(const QString &key, const QString &secret)
{
    QKeychain::Job *job = nullptr;
    if (secret.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(m_service);
    } else {
        auto *w = new QKeychain::WritePasswordJob(m_service);
        w->setTextData(secret);
        job = w;
    }
    job->setKey(key);
    const JobOutcome o = runJob(job);
    m_noBackend = false;
    // Deleting an entry that is not there is a success, since the key ends up absent as asked.
    if (o.finished
        && (o.error == QKeychain::NoError
            || (secret.isEmpty() && o.error == QKeychain::EntryNotFound)))
        return true;
    m_noBackend = meansNoBackend(o);
    setError(o.errorString);
    return false;
}

// --- SystemSecretStore

SystemSecretStore::SystemSecretStore(const QString &fileDirectory)
    : m_keychain(KeychainSecretStore::isUsable() ? std::make_unique<KeychainSecretStore>()
                                                 : nullptr)
    , m_file(fileDirectory.isEmpty() ? defaultFileDirectory() : fileDirectory)
{}

SystemSecretStore::~SystemSecretStore() = default;

QString SystemSecretStore::defaultFileDirectory()
{
    const QString overridden = qEnvironmentVariable("TARVELIN_SECRETS_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tarvelin");
}

std::optional<QString> SystemSecretStore::read(const QString &key)
{
    // An empty answer falls through to the file, as does a store that did not answer. A refusal
    // stops here, so the caller learns of it instead of getting an older copy from the file.
    if (m_keychain) {
        const std::optional<QString> secret = m_keychain->read(key);
        if (secret && !secret->isEmpty())
            return secret;
        if (!secret && !m_keychain->lastFailureWasNoBackend()) {
            setError(m_keychain->errorString());
            return std::nullopt;
        }
    }
    // Not in the credential store: it may have been kept in the file while none answered.
    const std::optional<QString> secret = m_file.read(key);
    // Callers see only this object's errorString(), so the inner store's reason is copied up.
    if (!secret)
        setError(m_file.errorString());
    return secret;
}

bool SystemSecretStore::write(const QString &key, const QString &secret)
{
    setNewPlainFile({});
    if (m_keychain) {
        if (m_keychain->write(key, secret)) {
            // Only one copy: the file one would outlive a change made in the credential store.
            if (!m_file.write(key, QString())) {
                // The credential store already holds the new secret at this point; false says that
                // the file copy could not be removed.
                setError(m_file.errorString());
                return false;
            }
            return true;
        }
        // A refusal must not end in an unencrypted file, so only a store that did not answer leads
        // on to the file.
        if (!m_keychain->lastFailureWasNoBackend()) {
            setError(m_keychain->errorString());
            return false;
        }
    }
    if (!m_file.write(key, secret)) {
        setError(m_file.errorString());
        return false;
    }
    // Passed up from the inner store: a path the first time this key goes into a file, empty when
    // its file was already there.
    setNewPlainFile(m_file.newPlainFile());
    return true;
}

// --- FakeSecretStore

std::optional<QString> FakeSecretStore::read(const QString &key)
{
    if (refuse) {
        setError(QStringLiteral("refused"));
        return std::nullopt;
    }
    // A missing key gives a null QString, which is empty and so reads as nothing stored.
    return secrets.value(key);
}

bool FakeSecretStore::write(const QString &key, const QString &secret)
{
    if (refuse) {
        setError(QStringLiteral("refused"));
        return false;
    }
    if (secret.isEmpty())
        secrets.remove(key);
    else
        secrets.insert(key, secret);
    return true;
}

} // namespace platform
