#include "standin/backoffice/Dialect.h"

#include "platform/system/Numbers.h"

#include <algorithm>
#include <span>

namespace {

using TTokens = std::span<const std::string>;

[[noreturn]] void RefuseSyntax(std::string_view near) {
    throw EServerError(EServerError::BadSql, Concat("near \"", near, "\": syntax error"));
}

bool IsOneOf(std::string_view token, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](auto word) { return SameText(token, word); });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c & 0x80);
}

bool IsName(std::string_view token) {
    return !token.empty() && IsLetter(token.front());
}

/// The length of the literal, name, number or operator at the start of the text.
std::size_t TokenLength(std::string_view text) {
    const auto at = [&](std::size_t index) { return index < text.size() ? text[index] : '\0'; };
    std::size_t end = 0;
    if (at(0) == '\'') {
        while (at(end) == '\'') { // a doubled quote reads as one more literal
            end = text.find('\'', end + 1);
            if (end++ == text.npos)
                RefuseSyntax(text);
        }
    } else if (IsLetter(at(0))) {
        while (IsLetter(at(end)) || IsDigit(at(end)))
            ++end;
    } else if (IsDigit(at(0)) || (at(0) == '.' && IsDigit(at(1)))) {
        while (IsDigit(at(end)) || at(end) == '.')
            ++end;
        const std::size_t sign = at(end + 1) == '-' || at(end + 1) == '+';
        if ((at(end) == 'e' || at(end) == 'E') && IsDigit(at(end + 1 + sign)))
            end += 1 + sign + TokenLength(text.substr(end + 1 + sign));
    } else {
        end = IsOneOf(text.substr(0, 2), {"<=", ">=", "<>", "!=", ".."}) ? 2 : 1;
    }
    return end;
}

TStringList Tokenize(std::string_view text) {
    TStringList tokens;
    while (!(text = TrimView(text)).empty()) {
        if (text.starts_with("--")) {
            text.remove_prefix(std::min(text.find('\n'), text.size()));
            continue;
        }
        tokens.emplace_back(text.substr(0, TokenLength(text)));
        text.remove_prefix(tokens.back().size());
    }
    return tokens;
}

/// The place of the first token outside all brackets and case expressions at which `stop` holds,
/// or else of the bracket that closes the enclosing expression, or else the end.
template <class Stop>
std::size_t FindAtTopLevel(TTokens tokens, Stop stop) {
    int depth = 0;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        if (depth == 0 && (tokens[at] == ")" || stop(at)))
            return at;
        depth += IsOneOf(tokens[at], {"(", "case"}) - IsOneOf(tokens[at], {")", "end"});
    }
    return tokens.size();
}

bool StartsStatement(std::string_view token) {
    return IsOneOf(token, {"select", "insert", "update", "delete", "set", "if", "else", ";"});
}

/// Nothing separates statements, so one ends where a keyword can only start the next.
std::size_t StatementLength(TTokens tokens) {
    std::string_view awaited = SameText(tokens[0], "insert")   ? "select"
                               : SameText(tokens[0], "update") ? "set"
                                                               : "";
    return FindAtTopLevel(tokens, [&](std::size_t at) {
        if (SameText(tokens[at], awaited) || SameText(tokens[at], "values")) {
            awaited = "";
            return false;
        }
        return at > 0 && StartsStatement(tokens[at]) && !IsOneOf(tokens[at - 1], {"union", "all"});
    });
}

std::string Translate(TTokens tokens);

/// `name = value` becomes `value as "name"`. So does `a.name`, because the dialect lets
/// `order by name` mean the selected column when several tables have one of that name.
std::string TranslateSelectItem(TTokens item) {
    if (item.size() > 2 && IsName(item[0]) && item[1] == "=")
        return Concat(Translate(item.subspan(2)), "as \"", item[0], "\" ");
    if (item.size() == 3 && item[1] == "." && IsName(item[2]))
        return Concat(Translate(item), "as \"", item[2], "\" ");
    return Translate(item);
}

/// Translates what follows `select` up to the end of its list, and takes that off the tokens.
std::string TakeSelectList(TTokens& tokens) {
    std::string sql;
    do {
        if (!tokens.empty() && IsOneOf(tokens[0], {"distinct", ","})) {
            sql += tokens[0] + ' ';
            tokens = tokens.subspan(1);
        }
        const std::size_t length = FindAtTopLevel(tokens, [&](std::size_t at) {
            return IsOneOf(tokens[at], {",", "from", "where", "union", "order"});
        });
        sql += TranslateSelectItem(tokens.first(length));
        tokens = tokens.subspan(length);
    } while (!tokens.empty() && tokens[0] == ",");
    return sql;
}

/// Whether the token is known to be text, beside which "+" joins instead of adding.
bool IsText(std::string_view token) {
    return token.starts_with('\'') || token.starts_with("vc_") || token.starts_with("c_");
}

std::string Translate(TTokens tokens) {
    std::string sql;
    std::string_view previous;
    while (!tokens.empty()) {
        const std::string& token = tokens[0];
        tokens = tokens.subspan(1);
        const std::string_view next = tokens.empty() ? std::string_view() : tokens[0];

        if (SameText(token, "select")) {
            sql += "select " + TakeSelectList(tokens);
        } else if (next == "..") {
            // The run-time database is the book itself; the others lend their tables a prefix.
            sql += SameText(token, "kvdatrun2") ? "" : token + '_';
            tokens = tokens.subspan(1);
        } else if (SameText(token, "convert") && next == "(") {
            const TTokens rest = tokens.subspan(1);
            const TTokens type =
                rest.first(FindAtTopLevel(rest, [&](std::size_t at) { return rest[at] == ","; }));
            if (type.empty() || !IsName(type[0]))
                RefuseSyntax(token);
            sql += Concat("convert('", LowerCase(type[0]), "' ");
            tokens = rest.subspan(type.size());
        } else if (SameText(token, "isnull")) {
            sql += "ifnull ";
        } else if (SameText(token, "ascii")) {
            sql += "unicode ";
        } else if (token == "+" && (IsText(previous) || IsText(next))) {
            sql += "|| ";
        } else {
            sql += token + ' ';
        }
        previous = token;
    }
    return sql;
}

/// Reads a batch statement by statement, running those that its conditions reach.
class TBatch {
public:
    TBatch(TSqlDatabase& database, TTokens tokens) : FDatabase(database), FRest(tokens) {}

    TSqlResult Run() {
        while (!FRest.empty())
            Statement(true);
        return std::move(FResult);
    }

private:
    bool Accept(std::string_view word) {
        const bool found = !FRest.empty() && SameText(FRest[0], word);
        FRest = FRest.subspan(found);
        return found;
    }

    TTokens TakeStatement() {
        if (FRest.empty() || FRest[0] == ")")
            RefuseSyntax(FRest.empty() ? "" : FRest[0]);
        const TTokens statement = FRest.first(StatementLength(FRest));
        FRest = FRest.subspan(statement.size());
        return statement;
    }

    void Statement(bool reached) {
        if (Accept("if")) {
            const std::string condition = Translate(TakeStatement());
            const bool holds = reached && !FDatabase.Value("select 1 where " + condition).IsNull();
            Statement(holds);
            if (Accept("else"))
                Statement(reached && !holds);
        } else if (!Accept(";")) {
            const TTokens statement = TakeStatement();
            if (reached)
                Execute(statement);
            Accept(";");
        }
    }

    void Execute(TTokens statement) {
        const std::string& verb = statement[0];
        const std::string_view subject = statement.size() > 1 ? statement[1] : std::string_view();
        if (SameText(verb, "set"))
            return SetOption(subject, statement.back());
        if (!IsOneOf(verb, {"select", "insert", "update", "delete"}))
            RefuseSyntax(verb);

        TSqlResult result = FDatabase.Run(Translate(statement));
        if (FRowLimit > 0 && result.Rows.size() > FRowLimit)
            result.Rows.resize(FRowLimit);
        if (!result.Columns.empty())
            FResult = std::move(result);
    }

    void SetOption(std::string_view option, const std::string& value) {
        if (SameText(option, "rowcount") && StrToIntDef(value, -1) >= 0)
            FRowLimit = static_cast<std::size_t>(StrToInt(value));
        else if (!SameText(option, "transaction") || !IsOneOf(value, {"committed", "uncommitted"}))
            RefuseSyntax(value);
    }

    TSqlDatabase& FDatabase;
    TTokens FRest;
    std::size_t FRowLimit = 0;
    TSqlResult FResult;
};

/// convert(type, value)
TSqlValue Convert(const TSqlRow& arguments) {
    const std::string type = arguments[0].Text();
    const TSqlValue& value = arguments[1];
    if (value.IsNull())
        return {};
    if (IsOneOf(type, {"char", "varchar"}))
        return value.Text();
    if (IsOneOf(type, {"int", "integer"}))
        return value.Integer();
    RefuseSyntax(type);
}

/// charindex(part, text): the place in bytes from 1, or 0. An empty part is found nowhere.
TSqlValue CharIndex(const TSqlRow& arguments) {
    const std::string part = arguments[0].Text();
    return part.empty() ? 0 : static_cast<std::int64_t>(arguments[1].Text().find(part) + 1);
}

} // namespace

void DefineDialectFunctions(TSqlDatabase& database) {
    database.Define("convert", 2, Convert);
    database.Define("charindex", 2, CharIndex);
}

TSqlResult RunDialectBatch(TSqlDatabase& database, std::string_view batch) {
    const TStringList tokens = Tokenize(batch);
    return TBatch(database, tokens).Run();
}
