#include "host/standins/StoreStandIn.h"

#include "engine/core/Log.h"
#include "engine/ports/Ports.h"
#include "host/standins/Sheet.h"

namespace Host {

using namespace Engine;

namespace {

constexpr int kUserCancelled = 1;
/// The order book cannot be written: an order it does not hold would be known to nobody after a quit.
constexpr int kSystemUnavailable = 2;

std::string BookFile() {
    return Ports::Files().DataDirectory() + "/standin-orders.json";
}

}  // namespace

void StoreStandIn::Init(Listener listener) {
    _listener = std::move(listener);
    ReadBook();
}

bool StoreStandIn::ReadBook() {
    if (_isBookRead) {
        return true;
    }
    FileSystem& files = Ports::Files();
    const std::optional<std::string> bytes = files.Read(BookFile());
    if (!bytes && (files.Exists(BookFile()) || files.IsRefused(BookFile()))) {
        // Its orders may be paid and waiting: the book is read again before it is written, and kept as it is until
        // then.
        Log::Warning("{} cannot be read, and is read again before it is written", BookFile());
        return false;
    }
    _isBookRead = true;
    const JsonData book = JsonData::Parse(bytes.value_or("")).value_or(nullptr);
    _orderCount = std::max(_orderCount, book["count"].AsInt());
    for (const auto& [id, entry] : book["unfinished"].AsObject()) {
        if (!std::ranges::count(_unfinished, id, &Order::TransactionID)) {
            Deliver(_unfinished.emplace_back(
                Order{id, Strings::SplitNonEmpty(entry["skus"].AsString(), ' '), entry["quantity"].AsInt(1)}));
        }
    }
    return true;
}

void StoreStandIn::RequestPrices(const std::vector<Listing>& products) {
    _backstage.Record("store prices");
    _backstage.Defer([this, products] {
        _settings.Bool("store.prices", true) ? _listener.OnRequestPricesCompleted(products)
                                             : _listener.OnRequestPricesFailed();
    });
}

void StoreStandIn::PurchaseProduct(const Listing& product) {
    _backstage.Record("store sheet " + product.Sku);
    const Ref<Sheet> sheet = Sheet::Show("StoreSheet", [this, sku = product.Sku](const std::string& button) {
        button == "Buy" ? Checkout(sku) : Fail(sku, kUserCancelled);
    });
    sheet->SetText("Product", product.Sku);
    sheet->SetText("Price", product.Price);
}

void StoreStandIn::Checkout(const std::string& sku) {
    const std::string outcome = _settings.Text("store.purchase", "paid");
    if (const std::optional<int> errorCode = Strings::ParseInt(outcome)) {
        Fail(sku, *errorCode);
    } else if (outcome == "pending") {
        if (Book({sku}, 1)) {
            _backstage.Defer([this, sku] { _listener.OnPurchasePending(sku); });
        } else {
            Fail(sku, kSystemUnavailable);
        }
    } else if (!Pay({sku})) {
        Fail(sku, kSystemUnavailable);
    }
}

void StoreStandIn::Fail(const std::string& sku, int errorCode) {
    _backstage.Record(fmt::format("store failed {} {}", sku, errorCode));
    if (_showsFailures && errorCode != kUserCancelled) {
        Ports::Phone().ShowMessage(fmt::format("The test store could not take the order (error {}).", errorCode));
    }
    _backstage.Defer([=, this] { _listener.OnPurchaseFailed(sku, errorCode); });
}

bool StoreStandIn::Pay(const std::vector<std::string>& skus, int quantity) {
    const std::optional<Order> order = Book(skus, quantity);
    if (order) {
        Deliver(*order);
    }
    return order.has_value();
}

std::optional<StoreStandIn::Order> StoreStandIn::Book(const std::vector<std::string>& skus, int quantity) {
    // A book not read yet may hold orders that this one would be written over, and the count that keeps its id apart.
    if (!ReadBook()) {
        _backstage.Record("store refused " + Strings::Join(skus, " "));
        return std::nullopt;
    }
    // The time keeps ids apart even when the book has been lost.
    const Order order{fmt::format("test-{:.0f}-{}", Ports::Clock().UnixSeconds(), ++_orderCount), skus, quantity};
    _unfinished.push_back(order);
    if (!SaveBook()) {
        // Taken only in memory, the order would be lost at the next quit, paid for and never delivered again.
        _unfinished.pop_back();
        // What waits to reach the disk is the book without it, so that it is not delivered once the disk is back.
        SaveBook();
        _backstage.Record("store refused " + order.FirstProductID());
        return std::nullopt;
    }
    _backstage.Record("store booked " + order.FirstProductID());
    return order;
}

void StoreStandIn::Deliver(const Order& order) {
    _backstage.Record("store delivered " + order.FirstProductID());
    _backstage.Defer([this, order] { _listener.OnPurchaseCompleted(order); });
}

void StoreStandIn::FinishTransaction(const std::string& transactionID, bool) {
    std::erase_if(_unfinished, [&](const Order& order) { return order.TransactionID == transactionID; });
    SaveBook();
    _backstage.Record("store finished " + transactionID);
}

bool StoreStandIn::SaveBook() {
    if (!ReadBook()) {
        return false;
    }
    JsonData book;
    book.Set("count", _orderCount);
    JsonData& unfinished = book.Set("unfinished", JsonData::NewObject());
    for (const Order& order : _unfinished) {
        JsonData& entry = unfinished.Set(order.TransactionID, JsonData::NewObject());
        entry.Set("skus", Strings::Join(order.ProductIDs, " "));
        entry.Set("quantity", order.Quantity);
    }
    if (Ports::Files().IsRefused(BookFile())) {
        // The orders it holds were never read: they stay for a start that can read them.
        Log::Warning("{} cannot be read (the disk refuses it), and is not written over", BookFile());
        return false;
    }
    // Until the disk has it, the book is only in memory, and a quit would lose it.
    if (!Ports::Files().Replace(BookFile(), book.ToJson(2)) || !Ports::Files().Sync()) {
        Log::Warning("{} cannot be written", BookFile());
        return false;
    }
    return true;
}

}  // namespace Host
