-- The book: every table of one draw, the customers, the rates and the history.
-- Numbers of digits are TEXT so that "007" stays "007"; sides are stored as 1 (top) and 0 (bottom);
-- amounts are whole baht in 64-bit integers.

CREATE TABLE tblMember (
    MPK     INTEGER PRIMARY KEY,
    Mname   TEXT    NOT NULL COLLATE NOCASE,
    Mber    INTEGER,
    Mpercen INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixMemberName ON tblMember (Mname COLLATE NOCASE);

CREATE TABLE tblNumber (
    NPK      INTEGER PRIMARY KEY,
    nameFK   INTEGER NOT NULL,
    num23    INTEGER NOT NULL,
    updown   INTEGER NOT NULL CHECK (updown IN (0, 1)),
    numType  INTEGER NOT NULL,
    numValue TEXT    NOT NULL,
    numBuy   INTEGER NOT NULL,
    nuser    TEXT
);
CREATE INDEX ixNumberCategory ON tblNumber (updown, numType, num23, numValue);
CREATE INDEX ixNumberCustomer ON tblNumber (nameFK);

CREATE TABLE tblNumberCut (
    NPK      INTEGER PRIMARY KEY,
    nameFK   INTEGER NOT NULL,
    num23    INTEGER NOT NULL,
    updown   INTEGER NOT NULL CHECK (updown IN (0, 1)),
    numType  INTEGER NOT NULL,
    numValue TEXT    NOT NULL,
    numBuy   INTEGER NOT NULL,
    nuser    TEXT
);
CREATE INDEX ixNumberCutCategory ON tblNumberCut (updown, numType, num23, numValue);
CREATE INDEX ixNumberCutCustomer ON tblNumberCut (nameFK);

CREATE TABLE tblNumberFix (
    PK      INTEGER PRIMARY KEY,
    Fnumber TEXT NOT NULL
);
CREATE INDEX ixNumberFixNumber ON tblNumberFix (Fnumber);

CREATE TABLE tblMoney (
    PK        INTEGER PRIMARY KEY,
    "3up"     INTEGER,
    "3tod"    INTEGER,
    "2up"     INTEGER,
    "2tod"    INTEGER,
    "runup"   INTEGER,
    "3down"   INTEGER,
    "2down"   INTEGER,
    "rundown" INTEGER
);

CREATE TABLE tblRMoney (
    PK     INTEGER PRIMARY KEY AUTOINCREMENT,
    rMoney INTEGER NOT NULL
);

CREATE TABLE tblTrue (
    PK        INTEGER PRIMARY KEY,
    num3up    TEXT,
    num3down1 TEXT,
    num3down2 TEXT,
    num3down3 TEXT,
    num3down4 TEXT,
    num2down  TEXT,
    numdate   TEXT,
    moneyup   TEXT,
    moneydown TEXT
);

CREATE TABLE tblNumLog (
    PK        INTEGER PRIMARY KEY AUTOINCREMENT,
    num3up    TEXT,
    num3down1 TEXT,
    num3down2 TEXT,
    num3down3 TEXT,
    num3down4 TEXT,
    num2down  TEXT,
    numdate   TEXT,
    moneyup   TEXT,
    moneydown TEXT
);
CREATE INDEX ixNumLogDate ON tblNumLog (numdate);

-- Starting rows of a new book.
INSERT INTO tblMoney (PK, "3up", "3tod", "2up", "2tod", "runup", "3down", "2down", "rundown")
    VALUES (1, 500, 100, 70, 12, 3, 100, 70, 4);
INSERT INTO tblTrue (PK, num3up, num3down1, num3down2, num3down3, num3down4, num2down, numdate, moneyup, moneydown)
    VALUES (1, '', '', '', '', '', '', '', '0', '0');
-- The walk-in customer "-": lines saved for it carry key 0 and show in every list.
INSERT INTO tblMember (MPK, Mname, Mber, Mpercen) VALUES (0, '-', 0, 0);
