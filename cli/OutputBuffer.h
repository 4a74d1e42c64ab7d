#pragma once
// Standard output through a buffer of our own that keeps why its first write failed, so that a
// full disk is told as such however large the output and wherever it failed.

#include <streambuf>
#include <vector>

class OutputBuffer : public std::streambuf {
  public:
    explicit OutputBuffer(int fd);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() override;

    // The errno of the first write that failed; 0 while every write succeeded.
    int Error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    // Writes out what the buffer holds; false once a write has failed.
    bool WriteOut();

    int fd_;
    std::vector<char> buffer_;
    int error_ = 0;
};
