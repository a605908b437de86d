    3    3    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
