// Arbitrary bytes as a command line: the arguments are the input's parts between NUL bytes (as
// the system hands a program its arguments), read as UTF-8 after the program's own path. A line
// of the program's own options must be read as the plain reading below reads it: each option only
// where it stands as an option, before any "--" and not as the value of the option before it, and
// anything else refused. And any part, taken as a user's name, must come back from the arguments
// that start the program for that user as that name, in the window mode; a name registration
// keeps must also come back through the system's arguments, which carry bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QStringList>

#include "core/CommandLine.h"
#include "users/Capitals.h"

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// What the arguments ask for, read the plain way, knowing only the program's own options (Qt's
// are refused here): an option is one or two dashes and a name, its value after "=" or, for
// `--user` and `--program`, the next argument whatever it holds.
CommandLine plainReading(const QStringList& arguments)
{
    CommandLine line;
    const QString refused = QStringLiteral("refused");
    for (qsizetype at = 1; at < arguments.size() && line.error.isEmpty(); ++at) {
        const QString& argument = arguments[at];
        if (argument == u"--") {
            if (at + 1 < arguments.size()) {
                line.error = refused;
            }
            break;
        }
        if (!argument.startsWith(u'-') || argument == u"-") {
            line.error = refused;
            break;
        }
        const QString body = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
        const QString name = body.section(u'=', 0, 0);
        const bool joined = body.size() > name.size();
        QString* valued = nullptr;
        if (name == u"user") {
            valued = &line.user;
        } else if (name == u"program") {
            valued = &line.program;
        }
        if (valued && joined) {
            *valued = body.sliced(name.size() + 1);
        } else if (valued && at + 1 < arguments.size()) {
            *valued = arguments[++at];
        } else if (valued || joined) {
            line.error = refused;
        } else if (name == u"reminders") {
            line.reminders = true;
        } else if (name == u"h" || name == u"help") {
            line.help = true;
        } else if (name == u"v" || name == u"version") {
            line.version = true;
        } else {
            line.error = refused;
        }
    }
    return line.error.isEmpty() ? line : CommandLine{.error = refused};
}

bool sameLine(const CommandLine& a, const CommandLine& b)
{
    return a.error.isEmpty() == b.error.isEmpty() && a.reminders == b.reminders &&
        a.user == b.user && a.program == b.program && a.help == b.help && a.version == b.version;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    QStringList arguments{QStringLiteral("pravanta")};
    std::size_t start = 0;
    for (std::size_t end = 0; end <= bytes.size(); ++end) {
        if (end == bytes.size() || bytes[end] == '\0') {
            arguments << QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(end - start));
            start = end + 1;
        }
    }
    // Where the plain reading takes the line, the program reads the same from it. It refuses
    // what the plain reading refuses but for Qt's own options, which it lets through.
    const CommandLine line = parseCommandLine(arguments);
    const CommandLine plain = plainReading(arguments);
    require(!plain.error.isEmpty() || sameLine(line, plain));
    require(line.error.isEmpty() || !plain.error.isEmpty());

    // The whole input as a name, NUL bytes and all.
    const QString name = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const CommandLine forUser{.user = name};
    require(sameLine(parseCommandLine(QStringList{"pravanta"} + userArguments(name)), forUser));
    if (isRegisteredName(name, kUserNameLength)) {
        QStringList passed{QStringLiteral("pravanta")};
        for (const QString& argument : userArguments(name)) {
            passed << QString::fromLocal8Bit(argument.toLocal8Bit().constData());
        }
        require(sameLine(parseCommandLine(passed), forUser));
    }
    return 0;
}
