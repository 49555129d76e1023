/*
 * Turns a token list into a tree of constant nodes and later computes that tree's value against a
 * Scope. Parsing is recursive descent over a cursor owned by the caller, so a statement can go on
 * reading its own options where the expression stopped. Two separate walks use the finished tree:
 * one looks for names that the scope does not know, the other evaluates. Evaluation treats an
 * unknown name as an empty value without reporting it, so a caller that wants a message has to run
 * the name check itself. Errors travel as text through a pointer that may be null.
 */
#include "platform/report/expression.h"

#include "platform/report/picture.h"

#include <vector>

namespace report {

// One step of an expression. A Literal uses value alone; the operators, calls and array elements
// keep their operands in args, in source order. Finished nodes are shared as const, so copies of
// an Expression point at the same tree.
struct Node
{
    enum class Kind { Literal, Name, Variable, Field, Element, Call, Not, Negate, Binary, And, Or };
    Kind kind = Kind::Literal;
    Value value;
    QString name; // of a name, variable, field, array or function; the operator of a Binary
    // The part before the dot of a Field, in lower case; the other kinds leave it empty.
    QString alias;
    std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using NodePtr = std::shared_ptr<const Node>;

struct Function
{
    const char *name;
    int arity;
};

// The parser checks the arity given here, and that is why the evaluator can index args without
// looking at their number. A new entry also needs its own branch in Evaluator::call, where a name
// without one falls through to the last case and is lowercased.
constexpr Function kFunctions[] = {
        {"if", 3},
        {"iif", 3},
        {"trim", 1},
        {"ltrim", 1},
        {"rtrim", 1},
        {"upper", 1},
        {"lower", 1},
        {"empty", 1},
        {"format", 2},
        {"page", 0},
        {"replicate", 2},
        {"left", 2},
        {"at", 2},
};

// Null means that the name is not a function; the parser then reads name(...) as an array element.
const Function *function(const QString &name)
{
    for (const Function &f : kFunctions) {
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

NodePtr make(Node::Kind kind, std::vector<NodePtr> args = {}, QString name = {})
{
    auto n = std::make_shared<Node>();
    n->kind = kind;
    n->args = std::move(args);
    n->name = std::move(name);
    return n;
}

// Each precedence level has a method that calls the next tighter one: or, and, not, comparison, +
// and -, unary minus, primary. A null node means failure and is handed up unchanged. The token
// list must close with an End token, because peek() does no bounds check and relies on End never
// being consumed.
class Parser
{
public:
    Parser(const QList<Token> &tokens, int &pos, QString *error)
        : t(tokens)
        , p(pos)
        , err(error)
    {}

    NodePtr expression() { return orExpr(); }
    bool failed() const { return m_failed; }

private:
    const Token &peek() const { return t[p]; }
    // Keeps the first message only. The column is that of the token under the cursor at this
    // moment, so where the cursor stands when this is called decides what the user is pointed at.
    NodePtr fail(const QString &why)
    {
        if (!m_failed && err)
            *err = QStringLiteral("%1 (kolom %2)").arg(why).arg(peek().column);
        m_failed = true;
        return nullptr;
    }

    // Looping instead of recursing on the right makes the operator group from the left: a or b or
    // c becomes Or(Or(a, b), c).
    NodePtr orExpr()
    {
        NodePtr left = andExpr();
        while (left && peek().isName(u"or")) {
            ++p;
            NodePtr right = andExpr();
            if (!right)
                return nullptr;
            left = make(Node::Kind::Or, {left, right});
        }
        return left;
    }
    NodePtr andExpr()
    {
        NodePtr left = notExpr();
        while (left && peek().isName(u"and")) {
            ++p;
            NodePtr right = notExpr();
            if (!right)
                return nullptr;
            left = make(Node::Kind::And, {left, right});
        }
        return left;
    }
    // Sits above comparison, so not a = b means not (a = b). The call to itself allows not not a.
    NodePtr notExpr()
    {
        if (peek().isName(u"not")) {
            ++p;
            NodePtr inner = notExpr();
            return inner ? make(Node::Kind::Not, {inner}) : nullptr;
        }
        return comparison();
    }
    // Takes at most one comparison. In a < b < c the second < is left under the cursor, and the
    // caller decides whether that is an error.
    NodePtr comparison()
    {
        NodePtr left = additive();
        static const QStringList ops = {QStringLiteral("="),
                                        QStringLiteral("=="),
                                        QStringLiteral("!="),
                                        QStringLiteral("<>"),
                                        QStringLiteral("<"),
                                        QStringLiteral("<="),
                                        QStringLiteral(">"),
                                        QStringLiteral(">=")};
        if (left && peek().type == Token::Type::Symbol && ops.contains(peek().text)) {
            QString op = peek().text;
            // Both equality spellings and both inequality spellings are folded into one, so the
            // evaluator has six comparison operators to tell apart.
            if (op == QLatin1String("=="))
                op = QStringLiteral("=");
            if (op == QLatin1String("<>"))
                op = QStringLiteral("!=");
            ++p;
            NodePtr right = additive();
            if (!right)
                return nullptr;
            return make(Node::Kind::Binary, {left, right}, op);
        }
        return left;
    }
    // Groups from the left, which matters for minus: 10 - 3 - 2 is (10 - 3) - 2 = 5, not 9.
    NodePtr additive()
    {
        NodePtr left = unary();
        while (left && (peek().isSymbol(u"+") || peek().isSymbol(u"-"))) {
            const QString op = peek().text;
            ++p;
            NodePtr right = unary();
            if (!right)
                return nullptr;
            left = make(Node::Kind::Binary, {left, right}, op);
        }
        return left;
    }
    // Binds tighter than + and -, so -2 + 5 negates the 2 first and gives 3.
    NodePtr unary()
    {
        if (peek().isSymbol(u"-")) {
            ++p;
            NodePtr inner = unary();
            return inner ? make(Node::Kind::Negate, {inner}) : nullptr;
        }
        return primary();
    }
    NodePtr primary()
    {
        const Token tok = peek();
        switch (tok.type) {
        case Token::Type::Number: {
            ++p;
            // The kind stays at its default, Literal. Number text that Decimal::parse does not
            // accept becomes a default Decimal instead of a parse error.
            auto n = std::make_shared<Node>();
            n->value = store::Decimal::parse(tok.text).value_or(store::Decimal());
            return n;
        }
        case Token::Type::String: {
            ++p;
            auto n = std::make_shared<Node>();
            n->value = tok.text;
            return n;
        }
        case Token::Type::Name:
            return named();
        case Token::Type::Symbol:
            if (tok.isSymbol(u"(")) {
                ++p;
                // Parentheses start again at the loosest level and get no node of their own; the
                // grouping lives in the shape of the tree.
                NodePtr inner = expression();
                if (!inner)
                    return nullptr;
                if (!peek().isSymbol(u")"))
                    return fail(QStringLiteral("')' verwacht"));
                ++p;
                return inner;
            }
            break;
        case Token::Type::End:
            break;
        }
        // Reached with the cursor still on the token that cannot start a value, so the column in
        // the message is that token's.
        return fail(QStringLiteral("waarde verwacht"));
    }
    // Consumes the name and lets the next token decide: '(' makes a call or an array element, '.'
    // a field or variable, anything else a bare name. Names are lowercased here, so the scope is
    // asked for lower-case names.
    NodePtr named()
    {
        const Token tok = peek();
        ++p;
        if (tok.isName(u"true") || tok.isName(u"false")) {
            auto n = std::make_shared<Node>();
            n->value = tok.isName(u"true");
            return n;
        }
        // An operator word cannot stand for a value. The cursor steps back first so that the error
        // shows the column of this word and not of the one after it.
        if (tok.isName(u"and") || tok.isName(u"or") || tok.isName(u"not")) {
            --p;
            return fail(QStringLiteral("waarde verwacht"));
        }
        const QString name = tok.text.toLower();
        if (peek().isSymbol(u"(")) {
            ++p;
            std::vector<NodePtr> args;
            if (!peek().isSymbol(u")")) {
                while (true) {
                    NodePtr a = expression();
                    if (!a)
                        return nullptr;
                    args.push_back(a);
                    if (!peek().isSymbol(u","))
                        break;
                    ++p;
                }
            }
            if (!peek().isSymbol(u")"))
                return fail(QStringLiteral("')' verwacht"));
            ++p;
            // A function wins over an array with the same name. The node gets the table's spelling
            // of the name, because Evaluator::call compares it exactly.
            if (const Function *f = function(name)) {
                if (int(args.size()) != f->arity)
                    return fail(QStringLiteral("%1 vraagt %2 waarde(n)").arg(name).arg(f->arity));
                return make(Node::Kind::Call, std::move(args), QString::fromLatin1(f->name));
            }
            // Whether such an array exists cannot be told here, since parsing has no scope;
            // unknownIn checks it later.
            if (args.size() != 1)
                return fail(QStringLiteral("%1(...) vraagt één index").arg(name));
            return make(Node::Kind::Element, std::move(args), name);
        }
        if (peek().isSymbol(u".")) {
            ++p;
            if (peek().type != Token::Type::Name)
                return fail(QStringLiteral("veldnaam verwacht na '.'"));
            const QString field = peek().text.toLower();
            ++p;
            // The prefix m is reserved for variables: m.total becomes Variable total, so a table
            // with the alias m cannot be reached as a field.
            if (name == QLatin1String("m"))
                return make(Node::Kind::Variable, {}, field);
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::Field;
            n->alias = name;
            n->name = field;
            return n;
        }
        return make(Node::Kind::Name, {}, name);
    }

    // The list and the cursor belong to the caller and have to outlive the parser.
    const QList<Token> &t;
    int &p;
    QString *err;
    bool m_failed = false;
};

// Looks at a node before its arguments and takes those from left to right, returning the first
// complaint. Every argument is visited, so a wrong name in a branch of if() that would not be
// chosen is found too. For an array element the name and the index expression are checked, not
// whether the index is in range.
QString unknownIn(const Node &n, const Scope &scope)
{
    switch (n.kind) {
    case Node::Kind::Name:
        if (!scope.name(n.name))
            return QStringLiteral("onbekende naam '%1'").arg(n.name);
        break;
    case Node::Kind::Variable:
        if (!scope.variable(n.name))
            return QStringLiteral("onbekende variabele 'm.%1'").arg(n.name);
        break;
    case Node::Kind::Field:
        if (!scope.field(n.alias, n.name))
            return QStringLiteral("onbekend veld '%1.%2'").arg(n.alias, n.name);
        break;
    case Node::Kind::Element:
        if (!scope.isArray(n.name))
            return QStringLiteral("onbekende array '%1'").arg(n.name);
        break;
    default:
        break;
    }
    for (const auto &a : n.args) {
        QString why = unknownIn(*a, scope);
        if (!why.isEmpty())
            return why;
    }
    return {};
}

// Returns -1, 0 or 1 for numbers, dates and logicals; for texts only the sign counts. An empty
// value takes the type of the other side, and two empty values are compared as numbers. Types that
// do not match otherwise are compared as displayed text.
int compare(const Value &a, const Value &b, bool decimalComma)
{
    const Type ta = typeOf(a);
    const Type tb = typeOf(b);
    auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if ((ta == Type::Number || ta == Type::Null) && (tb == Type::Number || tb == Type::Null)) {
        const auto c = a.toDecimal() <=> b.toDecimal();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // An invalid date counts as day 0, so two invalid dates are equal and one sorts before any
    // present-day date.
    if ((ta == Type::Date || ta == Type::Null) && (tb == Type::Date || tb == Type::Null))
        return order(a.toDate().isValid() ? a.toDate().toJulianDay() : 0,
                     b.toDate().isValid() ? b.toDate().toJulianDay() : 0);
    if ((ta == Type::Logical || ta == Type::Null) && (tb == Type::Logical || tb == Type::Null))
        return order(int(a.toBool()), int(b.toBool()));
    // Compares character by character and with regard to case, so "10" comes before "9" and "a"
    // differs from "A".
    return QString::compare(display(a, decimalComma), display(b, decimalComma));
}

// Lives for one evaluation. A failure does not stop it: the failing part yields an empty value and
// the rest is still computed, so the error text, not the result, tells whether something went
// wrong.
class Evaluator
{
public:
    Evaluator(const Scope &scope, QString *error)
        : s(scope)
        , err(error)
    {}

    Value eval(const Node &n)
    {
        switch (n.kind) {
        case Node::Kind::Literal:
            return n.value;
        case Node::Kind::Name:
            // An unknown name and a known name without a value both end up as an empty value here,
            // without an error.
            return s.name(n.name).value_or(Value());
        case Node::Kind::Variable:
            return s.variable(n.name).value_or(Value());
        case Node::Kind::Field:
            return s.field(n.alias, n.name).value_or(Value());
        case Node::Kind::Element: {
            const qint64 index = eval(*n.args[0]).toDecimal().toInt();
            if (auto v = s.element(n.name, index))
                return *v;
            return fail(QStringLiteral("%1(%2): index buiten bereik").arg(n.name).arg(index));
        }
        case Node::Kind::Not:
            return !isTrue(eval(*n.args[0]));
        case Node::Kind::Negate: {
            const Value v = eval(*n.args[0]);
            if (!isNumber(v))
                return fail(QStringLiteral("'-' vraagt een getal"));
            return -v.toDecimal();
        }
        case Node::Kind::And:
            // The right side is skipped when the left side already decides. In n > 0 and a(n) = 1
            // the element is not read for n = 0, so no index error is recorded.
            return isTrue(eval(*n.args[0])) && isTrue(eval(*n.args[1]));
        case Node::Kind::Or:
            return isTrue(eval(*n.args[0])) || isTrue(eval(*n.args[1]));
        case Node::Kind::Binary:
            return binary(n);
        case Node::Kind::Call:
            return call(n);
        }
        return {};
    }

private:
    Value fail(const QString &why)
    {
        if (err && err->isEmpty())
            *err = why;
        return {};
    }

    // Both operands are evaluated before the operator is looked at, so errors in either one are
    // recorded, the left one first.
    Value binary(const Node &n)
    {
        const Value a = eval(*n.args[0]);
        const Value b = eval(*n.args[1]);
        const QString &op = n.name;
        if (op == QLatin1String("+")) {
            // Because + groups from the left, operand order matters: 1 + 2 + "a" adds the numbers
            // and then joins, while "a" + 1 + 2 joins twice.
            if (isNumber(a) && isNumber(b))
                return a.toDecimal() + b.toDecimal();
            return display(a, s.decimalComma()) + display(b, s.decimalComma());
        }
        if (op == QLatin1String("-")) {
            if (!isNumber(a) || !isNumber(b))
                return fail(QStringLiteral("'-' vraagt twee getallen"));
            return a.toDecimal() - b.toDecimal();
        }
        const int c = compare(a, b, s.decimalComma());
        if (op == QLatin1String("="))
            return c == 0;
        if (op == QLatin1String("!="))
            return c != 0;
        if (op == QLatin1String("<"))
            return c < 0;
        if (op == QLatin1String("<="))
            return c <= 0;
        if (op == QLatin1String(">"))
            return c > 0;
        // The parser builds no other operators, so what remains is >=.
        return c >= 0;
    }

    QString text(const Node &n) { return display(eval(n), s.decimalComma()); }

    Value call(const Node &n)
    {
        const QString &f = n.name;
        // Only the chosen branch is evaluated: if(n > 0, a(n), 0) gives 0 for n = 0 without an
        // index error.
        if (f == QLatin1String("if") || f == QLatin1String("iif"))
            return isTrue(eval(*n.args[0])) ? eval(*n.args[1]) : eval(*n.args[2]);
        if (f == QLatin1String("page"))
            return s.page();
        if (f == QLatin1String("empty"))
            return isEmpty(eval(*n.args[0]));
        if (f == QLatin1String("replicate")) {
            // The count is held between 0 and 1000, so -5 gives an empty text and 5000 gives 1000
            // copies. This keeps a value from the data from blowing up the text.
            const qint64 count = qBound<qint64>(
                    qint64(0), eval(*n.args[1]).toDecimal().toInt(), qint64(1000));
            return text(*n.args[0]).repeated(count);
        }
        if (f == QLatin1String("format")) {
            // The first argument is passed on as a value and not as text, so the picture can still
            // work with its type.
            const Value v = eval(*n.args[0]);
            return applyPicture(v, text(*n.args[1]), s.decimalComma());
        }
        if (f == QLatin1String("left")) {
            const qint64 count = eval(*n.args[1]).toDecimal().toInt();
            // QString::left returns the whole string for a negative length, so a negative count is
            // raised to 0 to give an empty text.
            return text(*n.args[0]).left(qMax<qint64>(count, 0));
        }
        // indexOf counts from 0 and gives -1 when nothing is found, so adding 1 yields both the
        // position from 1 and the 0 for absent: at("b", "abc") is 1 + 1 = 2. An empty part is
        // found at 1.
        if (f == QLatin1String("at"))
            return int(text(*n.args[1]).indexOf(text(*n.args[0])) + 1);
        // The functions left over all take one text. This has to come after page, which has no
        // first argument to read.
        const QString t = text(*n.args[0]);
        if (f == QLatin1String("trim"))
            return t.trimmed();
        if (f == QLatin1String("ltrim")) {
            qsizetype i = 0;
            while (i < t.size() && t.at(i).isSpace())
                ++i;
            return t.mid(i);
        }
        if (f == QLatin1String("rtrim")) {
            qsizetype end = t.size();
            while (end > 0 && t.at(end - 1).isSpace())
                --end;
            return t.left(end);
        }
        if (f == QLatin1String("upper"))
            return t.toUpper();
        return t.toLower();
    }

    const Scope &s;
    QString *err;
};

} // namespace

// On failure pos stays where parsing stopped; it is not put back to the start.
std::optional<Expression> Expression::parse(const QList<Token> &tokens, int &pos, QString *error)
{
    Parser parser(tokens, pos, error);
    NodePtr root = parser.expression();
    if (!root)
        return std::nullopt;
    Expression e;
    e.m_root = root;
    return e;
}

std::optional<Expression> Expression::parse(const QString &text, QString *error)
{
    QList<Token> tokens = tokenize(text, error);
    // An empty list is the sign of a lexical error. An empty text still has its End token, so it
    // goes on and fails in the parser because a value is expected.
    if (tokens.isEmpty())
        return std::nullopt;
    int pos = 0;
    auto e = parse(tokens, pos, error);
    // The parser stops quietly at the first token it cannot use, so leftovers have to be caught
    // here: "a b" reports 'b' at column 3.
    if (e && tokens[pos].type != Token::Type::End) {
        if (error)
            *error = QStringLiteral("onverwacht '%1' (kolom %2)")
                             .arg(tokens[pos].text)
                             .arg(tokens[pos].column);
        return std::nullopt;
    }
    return e;
}

QString Expression::unknownName(const Scope &scope) const
{
    return m_root ? unknownIn(*m_root, scope) : QString();
}

Value Expression::evaluate(const Scope &scope, QString *error) const
{
    // An expression that was never parsed has no root and gives an empty value without an error;
    // isNull() tells the two cases apart.
    if (!m_root)
        return {};
    return Evaluator(scope, error).eval(*m_root);
}

} // namespace report
