#include "economy/purchases/IAPTransaction.h"

#include "framework/coding/Coding.h"

namespace Game {

void IAPTransaction::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("b", TransactionID);
    coder.Encode("a", ProductID);
    coder.EncodeUnless("c", Quantity, 1);
}

void IAPTransaction::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("b", TransactionID);
    decoder.Decode("a", ProductID);
    decoder.Decode("c", Quantity);
}

}  // namespace Game
