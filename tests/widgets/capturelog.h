// Collects what the code under test logs to std::cout while it lives.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class CaptureLog
{
public:
    CaptureLog() : m_old(std::cout.rdbuf(m_text.rdbuf())) {}
    ~CaptureLog() { std::cout.rdbuf(m_old); }
    CaptureLog(CaptureLog const&) = delete;
    CaptureLog& operator=(CaptureLog const&) = delete;
    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_old;
};
