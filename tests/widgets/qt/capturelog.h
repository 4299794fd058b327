// Collects what the code under test writes to std::cout while it lives.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class CaptureCout
{
public:
    CaptureCout() : m_old(std::cout.rdbuf(m_text.rdbuf())) {}
    ~CaptureCout() { std::cout.rdbuf(m_old); }
    CaptureCout(CaptureCout const&) = delete;
    CaptureCout& operator=(CaptureCout const&) = delete;
    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_old;
};
