/*
 * Logs each call made on a report sink as a prefixed string in events, and mirrors the current
 * report in lines and rootText. ClearLines empties lines only, so events still holds the whole
 * history. The starting rootText tells "never set" from "set to empty".
 */
#pragma once
// A report sink that keeps every call, in order, for the root-finding tests.

#include "methods/ReportSink.h"

#include <string>
#include <vector>

class RecordingSink : public ReportSink {
  public:
    void ClearLines() override {
        events.push_back("clear");
        lines.clear();
    }
    void SetTabStops(const std::vector<int>& stops) override {
        std::string text = "tabs";
        for (int stop : stops)
            text += " " + std::to_string(stop);
        events.push_back(text);
    }
    void AddLine(const std::string& text) override {
        events.push_back("line " + text);
        lines.push_back(text);
    }
    void SetRootText(const std::string& text) override {
        events.push_back("root " + text);
        rootText = text;
    }

    std::vector<std::string> events;
    std::vector<std::string> lines;
    std::string rootText = "(never set)";
};
