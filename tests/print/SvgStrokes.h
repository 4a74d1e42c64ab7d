#pragma once
// The colours an SVG handout strokes its lines with, read back with Qt's XML reader.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>
#include <vector>

// The stroke of each group that holds a path, line or polyline; an unreadable file fails.
inline std::set<QString> SvgStrokeColours(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<QString> strokes;
    std::set<QString> colours;
    while (!xml.atEnd()) {
        xml.readNext();
        const bool drawn = xml.name() == QLatin1String("path") ||
                           xml.name() == QLatin1String("line") ||
                           xml.name() == QLatin1String("polyline");
        if (xml.isStartElement() && xml.name() == QLatin1String("g"))
            strokes.push_back(xml.attributes().value("stroke").toString());
        else if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            strokes.pop_back();
        else if (xml.isStartElement() && drawn && !strokes.empty())
            colours.insert(strokes.back());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return colours;
}
