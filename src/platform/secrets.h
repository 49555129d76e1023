#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// Where passwords live: outside the tables, so that no backup or cloud copy of the data carries
// them. Keys name what the secret is for; secrets are never written to any log.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The secret under the key: empty when none is stored, nullopt when the store could not
    // be read (see errorString()).
    virtual std::optional<QString> read(const QString &key) = 0;
    // Stores the secret; an empty one removes the key. False when the store refused.
    virtual bool write(const QString &key, const QString &secret) = 0;
    // Why the last call failed; never contains a secret.
    QString errorString() const { return m_error; }
    // The file, not encrypted, that the last write() kept the secret in for the first time
    // (no credential store answered); empty otherwise. The user is to be told once.
    QString newPlainFile() const { return m_newPlainFile; }

protected:
    void setError(const QString &error) { m_error = error; }
    void setNewPlainFile(const QString &path) { m_newPlainFile = path; }

private:
    QString m_error;
    QString m_newPlainFile;
};

// One file per key in a directory of the user's own, readable by the user only (0600, the
// directory 0700, both set again on every write). The file name is a hash of the key, so it
// says nothing about the secret.
class FileSecretStore : public SecretStore
{
public:
    explicit FileSecretStore(QString directory);
    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &secret) override;

    const QString &directory() const { return m_dir; }
    QString filePath(const QString &key) const;

private:
    QString m_dir;
};

// The desktop's credential store (Secret Service or KWallet) through QtKeychain. Needs a running
// event loop's application object and a D-Bus session; isUsable() says whether both are there.
class KeychainSecretStore : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("tarvelin"));
    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &secret) override;

    static bool isUsable();
    // The last failure meant that no credential store answers (rather than that it refused).
    bool lastFailureWasNoBackend() const { return m_noBackend; }

private:
    QString m_service;
    bool m_noBackend = false;
};

// The credential store where one answers, else the user-only file store. A secret moved from
// the file into the credential store is removed from the file.
class SystemSecretStore : public SecretStore
{
public:
    // fileDirectory empty: $TARVELIN_SECRETS_DIR when set, else "tarvelin" under the user's
    // configuration directory (~/.config/tarvelin).
    explicit SystemSecretStore(const QString &fileDirectory = {});
    ~SystemSecretStore() override;
    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &secret) override;

    static QString defaultFileDirectory();
    const QString &fileDirectory() const { return m_file.directory(); }

private:
    std::unique_ptr<KeychainSecretStore> m_keychain; // null without a D-Bus session
    FileSecretStore m_file;
};

class FakeSecretStore : public SecretStore
{
public:
    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &secret) override;

    QHash<QString, QString> secrets;
    bool refuse = false; // every call fails
};

} // namespace platform
