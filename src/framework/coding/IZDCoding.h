#pragma once

namespace Zendal3D {

class ZDDecoder;
class ZDEncoder;

/// A record that can be saved: it writes its fields under short fixed keys, and reads them back.
class IZDCoding {
public:
    virtual ~IZDCoding() = default;

    virtual void EncodeWithCoder(ZDEncoder& coder) const = 0;

    /// Called on a newly constructed record, whose values stand in for missing keys.
    virtual void InitWithCoder(const ZDDecoder& decoder) = 0;
};

/// A record that knows whether it has changed since it was last encoded.
class ZDCoding : public IZDCoding {
public:
    bool IsCoderNeed() const { return _isCoderNeed; }
    void DataChanged() { _isCoderNeed = true; }

protected:
    void CoderCompleted() const { _isCoderNeed = false; }

    template <class Field>
    void Change(Field& field, Field value) {
        field = std::move(value);
        DataChanged();
    }

private:
    mutable bool _isCoderNeed = false;
};

}  // namespace Zendal3D
