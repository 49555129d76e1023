#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace app {
class RunContext;
}
namespace platform {
class IdCardTool;
}

namespace customers {

inline const QString idCardUnreadable = QStringLiteral(
        "de identiteitskaart kan niet gelezen worden");

// Where an item of the card stands in the dump of `eidenv -p`: one "KEY: value" line per
// item, the value from a fixed column (1-based) for at most `width` characters.
struct EidItem
{
    int line;
    int column;
    int width;
    const char *key;
};

namespace eid {
inline constexpr EidItem NationalNumber{6, 24, 11, "BELPIC_NATIONALNUMBER"};
inline constexpr EidItem Surname{7, 14, 32, "BELPIC_NAME"};
inline constexpr EidItem FirstNames{8, 20, 32, "BELPIC_FIRSTNAMES"};
inline constexpr EidItem BirthDate{12, 19, 12, "BELPIC_BIRTHDATE"};
inline constexpr EidItem Street{17, 25, 32, "BELPIC_STREETANDNUMBER"};
inline constexpr EidItem Postcode{18, 17, 12, "BELPIC_ZIPCODE"};
inline constexpr EidItem Municipality{19, 22, 24, "BELPIC_MUNICIPALITY"};
} // namespace eid

// The dump of one card read, as text.
class EidDump
{
public:
    explicit EidDump(const QString &text);

    // The value of the item: the characters from its column, blanks included, shorter when the
    // line ends earlier. nullopt when the dump has no such line or the line is not the item's
    // (another key), so a dump of another layout is never read as a card.
    std::optional<QString> value(const EidItem &item) const;

private:
    QStringList m_lines;
};

// Reads a card and hands back the dump; nullopt when no card could be read.
class IdCardReader
{
public:
    virtual ~IdCardReader() = default;
    virtual std::optional<QString> readDump() = 0;
};

// Runs `eidenv -p` with a time-out and keeps what it prints in memory: no file with the
// holder's national number is written.
class EidenvReader : public IdCardReader
{
public:
    explicit EidenvReader(const platform::IdCardTool &tool, int timeoutMs = 20000)
        : m_tool(tool)
        , m_timeoutMs(timeoutMs)
    {}
    std::optional<QString> readDump() override;

private:
    const platform::IdCardTool &m_tool;
    int m_timeoutMs;
};

class FakeIdCardReader : public IdCardReader
{
public:
    explicit FakeIdCardReader(std::optional<QString> dump = std::nullopt)
        : m_dump(std::move(dump))
    {}
    std::optional<QString> readDump() override
    {
        ++m_reads;
        return m_dump;
    }
    int reads() const { return m_reads; }

    std::optional<QString> m_dump;

private:
    int m_reads = 0;
};

// The name a customer gets from a card: the surname without outer blanks, one blank, the
// first names; cut to the 32 characters of `klantnaam`.
QString eidCustomerName(const QString &surname, const QString &firstNames);

// `eidlees`: reads the card into the current record of `klanten` (slot 2): name, street,
// postcode and town; nothing else. A read that fails, a blank surname or a dump that lacks
// one of these lines shows the message and changes nothing. True when the record was filled.
bool eidlees(app::RunContext &ctx, IdCardReader &reader);
// The same through the run context's identity-card tool.
bool eidlees(app::RunContext &ctx);

} // namespace customers
