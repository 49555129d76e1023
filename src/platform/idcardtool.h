#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Finds the identity-card tool `eidenv` (Debian's opensc), which prints the card's data.
class IdCardTool
{
public:
    virtual ~IdCardTool() = default;
    virtual QString program() const = 0; // full path; empty when not installed
    bool available() const { return !program().isEmpty(); }
};

class SystemIdCardTool : public IdCardTool
{
public:
    explicit SystemIdCardTool(QStringList searchPaths = {})
        : m_paths(std::move(searchPaths))
    {}
    QString program() const override;

private:
    QStringList m_paths;
};

class FakeIdCardTool : public IdCardTool
{
public:
    explicit FakeIdCardTool(QString program = {})
        : m_program(std::move(program))
    {}
    QString program() const override { return m_program; }

    QString m_program;
};

} // namespace platform
