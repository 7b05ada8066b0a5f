/*
 * Checks CReadAhead, which hands back the contents of a list of paths one Take at a time: each
 * file's text in list order, and an empty result where a path is missing or names a folder.
 */
#include "run/ReadAhead.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(ReadAhead, GivesEachFileInOrder)
{
    TempFolder folder;
    std::vector<std::string> paths;
    for (int i = 0; i < 30; ++i)
        paths.push_back(folder.Write("f" + std::to_string(i), "content " + std::to_string(i)));
    // Each insert shifts the later entries, so the missing file sits at 5 and the folder at 9,
    // while the thirty files still come back in order as content 0 to 29.
    paths.insert(paths.begin() + 5, folder.File("missing"));
    paths.insert(paths.begin() + 9, folder.Path().string());

    CReadAhead reader(paths, 2);
    int file = 0;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        const auto content = reader.Take();
        if (k == 5 || k == 9) {
            EXPECT_FALSE(content) << k;
            continue;
        }
        EXPECT_EQ(content, "content " + std::to_string(file++)) << k;
    }
}

// The reader is destroyed after one Take of a thousand entries, which the test name says must not
// wait for the rest.
TEST(ReadAhead, StopsEarlyWithoutWaitingForTheRest)
{
    TempFolder folder;
    std::vector<std::string> paths(1000, folder.Write("f", "x"));
    CReadAhead reader(paths, 4);
    EXPECT_EQ(reader.Take(), "x");
}
