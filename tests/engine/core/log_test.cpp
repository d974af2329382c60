/*
 * Checks what the log keeps in memory and what it writes to an error stream, with control bytes
 * and newlines escaped so that one message stays one line. The log is global, so each test clears
 * it first.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string read_all(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(Log, LinesWithBytesFromADamagedFileAreKeptAndPrintedEscaped) {
    eng::clear_log();
    eng::log_debug("save: chunk \x1b]0;owned\x07 runs past the end\nof the data");
    ASSERT_EQ(eng::log_lines().size(), 1u);
    EXPECT_EQ(eng::log_lines()[0],
              "save: chunk \\x1b]0;owned\\x07 runs past the end\\nof the data");
}

TEST(Log, ErrorsReachTheErrorStreamWithoutTheDebugSwitch) {
    eng::clear_log();
    eng::set_log_to_stderr(false);
    std::FILE* err = std::tmpfile();
    eng::set_log_error_stream(err);
    eng::log_debug("quiet");
    eng::log_error("SAVE FAILED: disk\nfull");
    // Detach the stream before it is closed below, or the log would keep pointing at a closed
    // file.
    eng::set_log_error_stream(nullptr);
    EXPECT_EQ(read_all(err), "vesmire: SAVE FAILED: disk\\nfull\n");
    EXPECT_EQ(eng::log_lines().back(), "SAVE FAILED: disk\\nfull");
    std::fclose(err);
}

}  // namespace
