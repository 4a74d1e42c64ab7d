/*
 * Gathers output in one fixed block and writes it to the descriptor when it is full, on a flush
 * and on destruction. The descriptor is not closed here.
 */
#include "cli/OutputBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

} // namespace

OutputBuffer::OutputBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

OutputBuffer::~OutputBuffer() {
    WriteOut();
}

bool OutputBuffer::WriteOut() {
    const char* next = pbase();
    // A short write moves next forward and an interrupted one is tried again. Once error_ is set
    // the loop no longer runs, so the first errno is kept.
    while (next < pptr() && error_ == 0) {
        const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno != EINTR)
            error_ = errno;
        else if (written > 0)
            next += written;
    }
    // The buffer is emptied even after a failure, dropping what it held.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (!WriteOut())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int OutputBuffer::sync() {
    return WriteOut() ? 0 : -1;
}
