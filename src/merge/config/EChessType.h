/*
 * Numbers the item chains in blocks: special items from 1001, main producers from 2001, products
 * and secondary producers from 3001, and event boards from 10001. In the first three blocks only
 * the first name has a written value, and the rest count up from it. Inserting, removing or moving
 * a name therefore shifts the later ones in its block, and with them the item ids built on those
 * numbers. The literal ids in ChessIds.h do not follow such a shift.
 */
#pragma once

namespace Game {

/// A chain of merge items. An item's id is its chain's number times 100 plus its level.
enum class EChessType {
    None = 0,

    // Currencies, tools and special items.
    // clang-format off
    Coin = 1001, BuildCoin, Energy, EnergyBox, Scissors, Stone, BuildBox, BigBuildBox, Wood, Saw, Color, Hammer,
    EveryDayGift, TreasurePot, SmallItemBox, BigItemBox, NormalThreeChoiceBox, HighThreeChoiceBox,
    LuxuryThreeChoiceBox, CardPack, Battery, PrizeTicket, HairyChess,
    // clang-format on

    // Main producers.
    // clang-format off
    TravelBox = 2001, BreadOven, HoneyComb, CoffeeMaker, LifeguardChair, CheckStand, BathBasket, KitchenUtensils,
    RomanColumn, FlowerPot, Desk, TableTop, BeautySofa, ToyBox, IceCreamParlor, BookCase, SportsBag,
    ExhibitionCabinet, DisplayCabinet, SpeakerStand, ATM, ShoppingCart, Column, FishingGear, Farm, Pyramid, GrapeTree,
    // Honeycomb is 2028 and HoneyComb above is 2003: two separate chains whose names differ only
    // in the case of one letter.
    Honeycomb, UtensilCabinet, FruitBasket, CleaningCar, Tent, Ambulance, JudgeBench, KitchenCounter, Bathtub, Car,
    FastFoodRestaurant, PlantSunroom, WeddingSign,
    // clang-format on

    // Products and secondary producers.
    // clang-format off
    TravelObj = 3001, Earrings, Bread, HoneyCake, Bee, Beeswax, Coffee, LeisureChair, LifeSavingArticles,
    SwimmingCircle, BeachToy, SouvenirDoll, SeaShell, Bracelet, Toiletries, BodyBrush, Food, Dishes, Lemon,
    LemonJuice, EarthenPot, Effigy, OliveBranch, OliveOil, ChemicalEquipment, DrawingTool, Pigment, PaintingTool,
    Draw, MakeupBag, CosmeticTool, NailPolish, ManicureTool, Toy, LegoBlock, Lego, IceCream, PresentBox, VIPCard,
    Souvenir, Book, PictureBook, Dumbbell, Sneakers, YogaMat, Fossil, ArchaeologicalTool, DinosaurDoll, ShoppingBag,
    Clothes, ShoeBox, Shoes, Player, Microphone, MusicBox, Drum, Record, Wallet, BankCard, ShopFood, ShopDish,
    Earthenware, Ceramic, ObsidianStatue, ObsidianJewelry, Fish, ShellTray, Barbecue, Seafood, MeatCabinet, Meat,
    MeatProduct, BarbecueGrill, Roast, Craftwork, Spices, RedWine, GrapeJuice, BottleOpener, Flower, FlowerBee, Honey,
    DivingMask, DivingTool, Propeller, LifeSavingTool, Juicer, Juice, Fruit, FruitPlate, CleaningTool, CleaningAgent,
    VacuumCleaner, Backpack, SleepingBag, Campfire, FirstAidKit, Medicine, MedicalTool, MedicalInstrument,
    TypingMachine, Briefcase, JudgeHammer, Judgment, KitchenUtensil, ElectricTool, Dish, Vegetable, SideDish,
    // PizzaIngredient counts up to 3115 and BurgerFriesIngredient to 3116, which are the chain
    // parts of kPizzaKit, 311506, and kBurgerKit, 311605.
    AromatherapyCandle, BathSalt, Helmet, Gloves, Tire, PizzaIngredient, BurgerFriesIngredient, DeliveryMealBag,
    PizzaMealBag, Pizza, BurgerMealBag, BurgerFries, ToolBox, Tool, SeedPack, Succulent, WeddingDress, Cake, Camera,
    WeddingPhoto,
    // clang-format on

    // Items of the event boards.
    SailingItem = 10001,
    // At level 1 this chain gives the id 1000201, which lies above kFirstActivityItem like the
    // other ids of this block.
    Shell = 10002,
    MushroomItem = 20001,
    MushroomItem2 = 20002,
};

}  // namespace Game
