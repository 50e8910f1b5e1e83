// A number kept in obscured form: its decimal text is held one character per link of a chain, each
// character XORed with a key of its own that is drawn afresh on every write, so neither the number nor
// its text ever sits in memory in plain form. Scripts read and write it as `value`.
#pragma once

#include <memory>
#include <string>

#include "runtime/value/Object.h"

namespace lark {

class EncodedDigits final : public rt::Object {
public:
    // `position` is the index of the character this link keeps; callers give the number alone (or 0).
    explicit EncodedDigits(double number = 0, unsigned position = 0);

    double value() const;  // the number last stored (-0 reads as 0)
    void value(double number) { setValue(number, 0); }
    void setValue(double number, unsigned position = 0);
    void addValue(double amount);
    void reencode();  // new key for this link alone; the character it holds stays
    std::string toString() const;

    // Read-only view of the chain, for checks that nothing is held in plain form.
    const EncodedDigits* sibling() const { return Sibling.get(); }
    double fragment() const { return Fragment; }
    double encoder() const { return Encoder; }

    rt::Value get(const std::string& name) const override;
    void set(const std::string& name, const rt::Value& v) override;
    bool has(const std::string& name) const override;
    rt::Value call(const std::string& name, const rt::Args& args) override;
    std::string className() const override { return "EncodedDigits"; }

private:
    double Fragment = 0;
    std::shared_ptr<EncodedDigits> Sibling;
    double Encoder = 0;
};

}  // namespace lark
