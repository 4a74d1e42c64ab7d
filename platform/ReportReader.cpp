/*
 * Walks the report line by line from a given place to the next one worth reading, telling
 * choosable rows from plain text.
 */
#include "platform/ReportReader.h"

namespace {

bool Readable(const QString& line) {
    const QString text = line.trimmed();
    return !text.isEmpty() && !IsReportRule(text);
}

} // namespace

bool IsReportRule(const QString& line) {
    return !line.isEmpty() && line.count(QLatin1Char('-')) == line.size();
}

ReaderStep StepReader(const std::vector<QString>& lines, int selectableFirst, int selectableCount,
                      int from, bool down) {
    const int count = static_cast<int>(lines.size());
    const auto isRow = [&](int line) {
        return line >= selectableFirst && line < selectableFirst + selectableCount;
    };
    for (int line = from + (down ? 1 : -1); line >= 0 && line < count; line += down ? 1 : -1)
        if (isRow(line) || Readable(lines[static_cast<std::size_t>(line)]))
            return {line, isRow(line)};
    return {};
}
