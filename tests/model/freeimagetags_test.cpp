// Tag texts are converted on the loader threads at once: each thread must get
// its own tag's text, although the image library converts into one buffer.
#include "freeimagetags.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
FITAG* numberTag(DWORD value)
{
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "Number");
    FreeImage_SetTagType(tag, FIDT_LONG);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof(DWORD));
    FreeImage_SetTagValue(tag, &value);
    return tag;
}
} // namespace

TEST(FreeImageTags, EveryThreadReadsItsOwnTag)
{
    EXPECT_TRUE(FreeImageTagText(FIMD_COMMENTS, nullptr).isEmpty());
    constexpr int kThreads = 6;
    std::vector<FITAG*> tags;
    for (int t = 0; t < kThreads; ++t)
        tags.push_back(numberTag(DWORD(1000000 * (t + 1) + t)));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            const QString expected = QString::number(1000000 * (t + 1) + t);
            for (int i = 0; i < 3000; ++i)
                if (FreeImageTagText(FIMD_COMMENTS, tags[size_t(t)]) != expected)
                    ++wrong;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    for (FITAG* tag : tags)
        FreeImage_DeleteTag(tag);
}
