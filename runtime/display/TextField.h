// The text field model: content, formats per character range, field options. Measuring (textWidth,
// numLines, getCharBoundaries) goes through a TextLayout engine that the renderer installs, so measures
// come from the very layout that is drawn; without one a simple estimate answers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextFormat.h"

namespace rt {

class TextField;

struct TextRun {
    int begin = 0, end = 0;  // UTF-16 unit range [begin, end)
    TextFormat format;       // fully resolved
};

struct TextMetrics {
    double textWidth = 0, textHeight = 0;
    int numLines = 1;
};

// Installed by the renderer; measures a field with the layout it draws.
class TextLayoutEngine {
public:
    virtual ~TextLayoutEngine() = default;
    virtual TextMetrics measure(const TextField& tf) = 0;
    virtual Rectangle charBoundaries(const TextField& tf, int index) = 0;
    virtual int charIndexAtPoint(const TextField& tf, double x, double y) = 0;
    static void install(std::shared_ptr<TextLayoutEngine> e);
    static TextLayoutEngine* current();
};

class TextField : public DisplayObject {
public:
    TextField();

    const std::string& text() const { return text_; }
    void setText(const std::string& t);          // keeps the default format for the whole text
    void appendText(const std::string& t);
    std::string htmlText() const;
    // Accepts <b>, <i>, <u>, <font color size face>, <p align>, <br>, entities; other tags are dropped.
    void setHtmlText(const std::string& html);
    int length() const;  // UTF-16 units

    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& f);
    // Applies to [begin, end) (end -1: to the end); with no range, to the whole text.
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    const std::vector<TextRun>& runs() const { return runs_; }
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t c);

    std::string autoSize = "none";  // "none", "left", "center", "right"
    bool wordWrap = false;
    // Setting these through the setters (or set("autoSize")) refits the box at once.
    void setAutoSize(const std::string& mode);
    void setWordWrap(bool on);
    bool multiline = false;
    std::string type = "dynamic";   // "dynamic" or "input"
    bool selectable = true;
    bool embedFonts = false;
    bool border = false, background = false;
    std::uint32_t borderColor = 0, backgroundColor = 0xffffff;
    int maxChars = 0;               // 0: no limit
    std::string restrict;           // "" or "A-Z a-z": characters an input field accepts ("^" negates)
    bool displayAsPassword = false;
    std::string antiAliasType = "normal";

    // The box; autoSize grows or shrinks it to the text.
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    void setBox(double w, double h) { boxW_ = w; boxH_ = h; touch(); }

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    Rectangle getCharBoundaries(int index) const;
    int getCharIndexAtPoint(double x, double y) const;
    // Applies `restrict` and `maxChars` to typed input and inserts it at the end (input fields).
    void typeText(const std::string& typed);
    void backspace();
    bool accepts(char32_t c) const;  // restrict rule

    Rectangle localBounds() const override;
    bool hitTestLocal(double lx, double ly) const override;
    bool isInteractive() const override { return true; }
    // A text field's width and height are its box: setting them resizes the box, not the scale.
    void setWidth(double w) override;
    void setHeight(double h) override;
    Value get(const std::string& name) const override;  // text, htmlText, length, textWidth, ...
    void set(const std::string& name, const Value& v) override;
    std::string className() const override { return "TextField"; }

private:
    void applyAutoSize();
    TextMetrics metrics() const;
    void changed();  // after typing: refit, redraw, CHANGE
    std::string text_;
    TextFormat defaultFormat_;
    std::vector<TextRun> runs_;
    double boxW_ = 100, boxH_ = 100;
};

using TextFieldPtr = std::shared_ptr<TextField>;

// Default format of new fields: Arial-like sans, 12, black, left aligned.
TextFormat baseTextFormat();

}  // namespace rt
