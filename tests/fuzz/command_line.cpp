// Arbitrary bytes as a command line: the arguments are the input's parts between NUL bytes (as
// the system hands a program its arguments), read as UTF-8 after the program's own path. Each
// option must be read only where it stands as an option: before any "--" and not as the value of
// the option before it. And any part, taken as a user's name, must come back from the arguments
// that start the program for that user as that name, in the window mode; a name registration
// keeps must also come back through the system's arguments, which carry bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QStringList>

#include "platform/CommandLine.h"
#include "users/Capitals.h"

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// What the arguments ask for, read the plain way: first mark which arguments are values of the
// option before them, then read the options that stand alone.
CommandLine plainReading(const QStringList& arguments)
{
    const QString user = QStringLiteral("--user");
    const QString program = QStringLiteral("--program");
    CommandLine line;
    qsizetype end = arguments.size();
    QList<bool> value(arguments.size(), false);
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        if (value[at]) {
            continue;
        }
        if (arguments[at] == u"--") {
            end = at;
            break;
        }
        if ((arguments[at] == user || arguments[at] == program) && at + 1 < arguments.size()) {
            value[at + 1] = true;
        }
    }
    for (qsizetype at = 1; at < end; ++at) {
        const QString& argument = arguments[at];
        if (value[at]) {
            continue;
        }
        if (argument == u"--reminders") {
            line.reminders = true;
        }
        for (const auto& [name, field] : {std::pair{&user, &line.user}, {&program, &line.program}}) {
            if (argument == *name) {
                *field = at + 1 < arguments.size() ? arguments[at + 1] : QString();
            } else if (argument.startsWith(*name + u'=')) {
                *field = argument.sliced(name->size() + 1);
            }
        }
    }
    return line;
}

bool sameLine(const CommandLine& a, const CommandLine& b)
{
    return a.reminders == b.reminders && a.user == b.user && a.program == b.program;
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
    const CommandLine line = parseCommandLine(arguments);
    require(sameLine(line, plainReading(arguments)));

    // The whole input as a name, NUL bytes and all.
    const QString name = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const CommandLine forUser{false, name, {}};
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
