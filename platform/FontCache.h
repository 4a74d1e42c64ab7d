#pragma once

#include <QFont>
#include <QFontMetrics>
#include <map>
#include <memory>

// The formula font: the program's typewriter face (ProgramFonts) with the typewriter hint at a
// pixel height (heights below 1 count as 1). Creating a font per drawn node is too slow, so each
// height is made once.
class FontCache {
  public:
    struct Entry {
        QFont font;
        QFontMetrics metrics;
    };

    const Entry& Formula(int pixelHeight);

  private:
    std::map<int, std::unique_ptr<Entry>> formula_;
};

// The controls' font: the program's sans-serif (ProgramFonts) at 8 points.
QFont ControlFont();
