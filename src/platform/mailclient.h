#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

struct MailClient
{
    enum class Kind {
        Thunderbird, // takes -compose and one "to=...,subject=...,body=...,attachment=..." string
        XdgEmail,    // the desktop's mail program through xdg-email and its options
    };
    QString program; // full path
    Kind kind = Kind::Thunderbird;
};

// Finds the mail client to open a new mail in.
class MailClientProbe
{
public:
    virtual ~MailClientProbe() = default;
    virtual std::optional<MailClient> find() const = 0;
};

// The configured program when it is set and executable; else a `thunderbird` on the search
// path; else `xdg-email`. searchPaths empty means the system's PATH.
class SystemMailClientProbe : public MailClientProbe
{
public:
    explicit SystemMailClientProbe(QString configured = {}, QStringList searchPaths = {})
        : m_configured(std::move(configured))
        , m_paths(std::move(searchPaths))
    {}
    std::optional<MailClient> find() const override;

private:
    QString m_configured;
    QStringList m_paths;
};

class FakeMailClientProbe : public MailClientProbe
{
public:
    explicit FakeMailClientProbe(std::optional<MailClient> client = std::nullopt)
        : m_client(std::move(client))
    {}
    std::optional<MailClient> find() const override { return m_client; }

    std::optional<MailClient> m_client;
};

} // namespace platform
