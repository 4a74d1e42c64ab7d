/*
 * Checks that errno numbers turn into fixed Spanish reasons, alone or inside a whole sentence that
 * names the file, by comparing the returned text exactly.
 */
#include "print/FileErrorText.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

TEST(FileErrorTextTest, CommonFailuresAreSaidInSpanish) {
    const struct {
        int errnum;
        const char* reason;
    } cases[] = {
        {ENOSPC, "no queda espacio en el disco"},  {EACCES, "no hay permiso para hacerlo"},
        {EPERM, "no hay permiso para hacerlo"},    {ENOENT, "la carpeta o el archivo no existe"},
        {EROFS, "el disco es de solo lectura"},    {EBUSY, "el archivo está en uso"},
        {EISDIR, "es una carpeta, no un archivo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorReason(c.errnum), c.reason) << c.errnum;
        // Never the C library's English text.
        EXPECT_EQ(FileErrorReason(c.errnum).find(std::strerror(c.errnum)), std::string::npos);
    }
}

TEST(FileErrorTextTest, LineNamesTheFileAndAnUnknownNumber) {
    // The reason carries no full stop of its own; the line adds the file name, the colon and the
    // closing stop.
    EXPECT_EQ(FileErrorLine("No se pudo guardar", "old.csv", ENOSPC),
              "No se pudo guardar old.csv: no queda espacio en el disco.");
    // A number without a wording keeps its digits in the text, so the reader still has something
    // to look up.
    EXPECT_EQ(FileErrorReason(9999), "error del sistema número 9999");
}
