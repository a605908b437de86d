    3    2    0    1                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  3.1895100E+08                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  2.1263400E+06  2.1263400E+05  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  4.2526800E+06  2.1263400E+05  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  6.3790200E+06  2.1263400E+05  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  8.5053600E+06  2.1263400E+05  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  1.0631700E+07  2.1263400E+05  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  1.2758040E+07  2.1263400E+05  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  1.4884380E+07  2.1263400E+05  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  1.7010720E+07  2.1263400E+05  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  1.9137060E+07  2.1263400E+05  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  2.1263400E+07  2.1263400E+05  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  2.3389740E+07  2.1263400E+05  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  2.5516080E+07  2.1263400E+05  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  2.7642420E+07  2.1263400E+05  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  2.9768760E+07  2.1263400E+05  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  3.1895100E+07  2.1263400E+05  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  3.4021440E+07  2.1263400E+05  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  3.6147780E+07  2.1263400E+05  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  3.8274120E+07  2.1263400E+05  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  4.0400460E+07  2.1263400E+05  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  4.2526800E+07  2.1263400E+05  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  4.4653140E+07  2.1263400E+05  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  4.6779480E+07  2.1263400E+05  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  4.8905820E+07  2.1263400E+05  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  5.1032160E+07  2.1263400E+05  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  5.3158500E+07  2.1263400E+05  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  5.5284840E+07  2.1263400E+05  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  5.7411180E+07  2.1263400E+05  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  5.9537520E+07  2.1263400E+05  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  6.1663860E+07  2.1263400E+05  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  6.3790200E+07  2.1263400E+05  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  6.5916540E+07  2.1263400E+05  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  6.8042880E+07  2.1263400E+05  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  7.0169220E+07  2.1263400E+05  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  7.2295560E+07  2.1263400E+05  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  7.4421900E+07  2.1263400E+05  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  7.6548240E+07  2.1263400E+05  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  7.8674580E+07  2.1263400E+05  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  8.0800920E+07  2.1263400E+05  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  8.2927260E+07  2.1263400E+05  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  8.5053600E+07  2.1263400E+05  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  8.7179940E+07  2.1263400E+05  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  8.9306280E+07  2.1263400E+05  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  9.1432620E+07  2.1263400E+05  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  9.3558960E+07  2.1263400E+05  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  9.5685300E+07  2.1263400E+05  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  9.7811640E+07  2.1263400E+05  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  9.9937980E+07  2.1263400E+05  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  1.0206432E+08  2.1263400E+05  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  1.0419066E+08  2.1263400E+05  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  1.0631700E+08  2.1263400E+05  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  1.0844334E+08  2.1263400E+05  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  1.1056968E+08  2.1263400E+05  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  1.1269602E+08  2.1263400E+05  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  1.1482236E+08  2.1263400E+05  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  1.1694870E+08  2.1263400E+05  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  1.1907504E+08  2.1263400E+05  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  1.2120138E+08  2.1263400E+05  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  1.2332772E+08  2.1263400E+05  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  1.2545406E+08  2.1263400E+05  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  1.2758040E+08  2.1263400E+05  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  1.2970674E+08  2.1263400E+05  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  1.3183308E+08  2.1263400E+05  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  1.3395942E+08  2.1263400E+05  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  1.3608576E+08  2.1263400E+05  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  1.3821210E+08  2.1263400E+05  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  1.4033844E+08  2.1263400E+05  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  1.4246478E+08  2.1263400E+05  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  1.4459112E+08  2.1263400E+05  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  1.4671746E+08  2.1263400E+05  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  1.4884380E+08  2.1263400E+05  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  1.5097014E+08  2.1263400E+05  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  1.5309648E+08  2.1263400E+05  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  1.5522282E+08  2.1263400E+05  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  1.5734916E+08  2.1263400E+05  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  1.5947550E+08  2.1263400E+05  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  1.6160184E+08  2.1263400E+05  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  1.6372818E+08  2.1263400E+05  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  1.6585452E+08  2.1263400E+05  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  1.6798086E+08  2.1263400E+05  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  1.7010720E+08  2.1263400E+05  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  1.7223354E+08  2.1263400E+05  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  1.7435988E+08  2.1263400E+05  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  1.7648622E+08  2.1263400E+05  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  1.7861256E+08  2.1263400E+05  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  1.8073890E+08  2.1263400E+05  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  1.8286524E+08  2.1263400E+05  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  1.8499158E+08  2.1263400E+05  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  1.8711792E+08  2.1263400E+05  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  1.8924426E+08  2.1263400E+05  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  1.9137060E+08  2.1263400E+05  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  1.9349694E+08  2.1263400E+05  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  1.9562328E+08  2.1263400E+05  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  1.9774962E+08  2.1263400E+05  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  1.9987596E+08  2.1263400E+05  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  2.0200230E+08  2.1263400E+05  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  2.0412864E+08  2.1263400E+05  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  2.0625498E+08  2.1263400E+05  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  2.0838132E+08  2.1263400E+05  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  2.1050766E+08  2.1263400E+05  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  2.1263400E+08  2.1263400E+05  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  2.1476034E+08  2.1263400E+05  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  2.1688668E+08  2.1263400E+05  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  2.1901302E+08  2.1263400E+05  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  2.2113936E+08  2.1263400E+05  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  2.2326570E+08  2.1263400E+05  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  2.2539204E+08  2.1263400E+05  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  2.2751838E+08  2.1263400E+05  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  2.2964472E+08  2.1263400E+05  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  2.3177106E+08  2.1263400E+05  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  2.3389740E+08  2.1263400E+05  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  2.3602374E+08  2.1263400E+05  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  2.3815008E+08  2.1263400E+05  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  2.4027642E+08  2.1263400E+05  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  2.4240276E+08  2.1263400E+05  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  2.4452910E+08  2.1263400E+05  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  2.4665544E+08  2.1263400E+05  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  2.4878178E+08  2.1263400E+05  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  2.5090812E+08  2.1263400E+05  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  2.5303446E+08  2.1263400E+05  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  2.5516080E+08  2.1263400E+05  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  2.5728714E+08  2.1263400E+05  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  2.5941348E+08  2.1263400E+05  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  2.6153982E+08  2.1263400E+05  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  2.6366616E+08  2.1263400E+05  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  2.6579250E+08  2.1263400E+05  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  2.6791884E+08  2.1263400E+05  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  2.7004518E+08  2.1263400E+05  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  2.7217152E+08  2.1263400E+05  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  2.7429786E+08  2.1263400E+05  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  2.7642420E+08  2.1263400E+05  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  2.7855054E+08  2.1263400E+05  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  2.8067688E+08  2.1263400E+05  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  2.8280322E+08  2.1263400E+05  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  2.8492956E+08  2.1263400E+05  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  2.8705590E+08  2.1263400E+05  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  2.8918224E+08  2.1263400E+05  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  2.9130858E+08  2.1263400E+05  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  2.9343492E+08  2.1263400E+05  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  2.9556126E+08  2.1263400E+05  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  2.9768760E+08  2.1263400E+05  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  2.9981394E+08  2.1263400E+05  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  3.0194028E+08  2.1263400E+05  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  3.0406662E+08  2.1263400E+05  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  3.0619296E+08  2.1263400E+05  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  3.0831930E+08  2.1263400E+05  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  3.1044564E+08  2.1263400E+05  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  3.1257198E+08  2.1263400E+05  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  3.1469832E+08  2.1263400E+05  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  3.1682466E+08  2.1263400E+05  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  3.1895100E+08  2.1263400E+05  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  101    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.1906028E-02 -4.1954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  1): nodal depth, y, M, V, p, EI
  2.0000000E-01  1.1866567E-02 -3.8954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  2): nodal depth, y, M, V, p, EI
  4.0000000E-01  1.1753825E-02 -3.5954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  3): nodal depth, y, M, V, p, EI
  6.0000000E-01  1.1573448E-02 -3.2954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  4): nodal depth, y, M, V, p, EI
  8.0000000E-01  1.1331078E-02 -2.9954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  5): nodal depth, y, M, V, p, EI
  1.0000000E+00  1.1032359E-02 -2.6954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  6): nodal depth, y, M, V, p, EI
  1.2000000E+00  1.0682935E-02 -2.3954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  7): nodal depth, y, M, V, p, EI
  1.4000000E+00  1.0288448E-02 -2.0954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  8): nodal depth, y, M, V, p, EI
  1.6000000E+00  9.8545426E-03 -1.7954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10(  9): nodal depth, y, M, V, p, EI
  1.8000000E+00  9.3868621E-03 -1.4954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10( 10): nodal depth, y, M, V, p, EI
  2.0000000E+00  8.8910501E-03 -1.1954342E+02  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10( 11): nodal depth, y, M, V, p, EI
  2.2000000E+00  8.3727499E-03 -8.9543421E+01  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10( 12): nodal depth, y, M, V, p, EI
  2.4000000E+00  7.8376052E-03 -5.9543421E+01  1.5000000E+02 -0.0000000E+00  2.1263400E+05 Line 10( 13): nodal depth, y, M, V, p, EI
  2.6000000E+00  7.2912593E-03 -2.9543421E+01  1.4864329E+02 -1.3567149E+01  2.1263400E+05 Line 10( 14): nodal depth, y, M, V, p, EI
  2.8000000E+00  6.7393558E-03 -8.6106809E-02  1.4444894E+02 -2.8376314E+01  2.1263400E+05 Line 10( 15): nodal depth, y, M, V, p, EI
  3.0000000E+00  6.1874361E-03  2.8236155E+01  1.3736427E+02 -4.2470374E+01  2.1263400E+05 Line 10( 16): nodal depth, y, M, V, p, EI
  3.2000000E+00  5.6408281E-03  5.4859601E+01  1.2765594E+02 -5.4612891E+01  2.1263400E+05 Line 10( 17): nodal depth, y, M, V, p, EI
  3.4000000E+00  5.1045401E-03  7.9298532E+01  1.1578543E+02 -6.4092220E+01  2.1263400E+05 Line 10( 18): nodal depth, y, M, V, p, EI
  3.6000000E+00  4.5831695E-03  1.0117377E+02  1.0232448E+02 -7.0517334E+01  2.1263400E+05 Line 10( 19): nodal depth, y, M, V, p, EI
  3.8000000E+00  4.0808313E-03  1.2022832E+02  8.7909624E+01 -7.3631198E+01  2.1263400E+05 Line 10( 20): nodal depth, y, M, V, p, EI
  4.0000000E+00  3.6011101E-03  1.3633762E+02  7.3239333E+01 -7.3071714E+01  2.1263400E+05 Line 10( 21): nodal depth, y, M, V, p, EI
  4.2000000E+00  3.1470363E-03  1.4952406E+02  5.8164695E+01 -7.7674665E+01  2.1263400E+05 Line 10( 22): nodal depth, y, M, V, p, EI
  4.4000000E+00  2.7210905E-03  1.5960350E+02  4.2495254E+01 -7.9019743E+01  2.1263400E+05 Line 10( 23): nodal depth, y, M, V, p, EI
  4.6000000E+00  2.3251687E-03  1.6652216E+02  2.6860669E+01 -7.7326108E+01  2.1263400E+05 Line 10( 24): nodal depth, y, M, V, p, EI
  4.8000000E+00  1.9605725E-03  1.7034777E+02  1.1816616E+01 -7.3114422E+01  2.1263400E+05 Line 10( 25): nodal depth, y, M, V, p, EI
  5.0000000E+00  1.6280216E-03  1.7124880E+02 -2.1938342E+00 -6.6990080E+01  2.1263400E+05 Line 10( 26): nodal depth, y, M, V, p, EI
  5.2000000E+00  1.3276855E-03  1.6947024E+02 -1.4846751E+01 -5.9539088E+01  2.1263400E+05 Line 10( 27): nodal depth, y, M, V, p, EI
  5.4000000E+00  1.0592295E-03  1.6531010E+02 -2.5928389E+01 -5.1277292E+01  2.1263400E+05 Line 10( 28): nodal depth, y, M, V, p, EI
  5.6000000E+00  8.2187108E-04  1.5909888E+02 -3.5319590E+01 -4.2634720E+01  2.1263400E+05 Line 10( 29): nodal depth, y, M, V, p, EI
  5.8000000E+00  6.1444183E-04  1.5118227E+02 -4.2978865E+01 -3.3958025E+01  2.1263400E+05 Line 10( 30): nodal depth, y, M, V, p, EI
  6.0000000E+00  4.3545249E-04  1.4190733E+02 -4.8926664E+01 -2.5519968E+01  2.1263400E+05 Line 10( 31): nodal depth, y, M, V, p, EI
  6.2000000E+00  2.8315828E-04  1.3161160E+02 -5.3231684E+01 -1.7530234E+01  2.1263400E+05 Line 10( 32): nodal depth, y, M, V, p, EI
  6.4000000E+00  1.5562241E-04  1.2061466E+02 -5.5999228E+01 -1.0145204E+01  2.1263400E+05 Line 10( 33): nodal depth, y, M, V, p, EI
  6.6000000E+00  5.0776161E-05  1.0921191E+02 -5.7361357E+01 -3.4760898E+00  2.1263400E+05 Line 10( 34): nodal depth, y, M, V, p, EI
  6.8000000E+00 -3.3525501E-05  9.7670118E+01 -5.7468523E+01  2.4044361E+00  2.1263400E+05 Line 10( 35): nodal depth, y, M, V, p, EI
  7.0000000E+00 -9.9453787E-05  8.6224502E+01 -5.6482407E+01  7.4567198E+00  2.1263400E+05 Line 10( 36): nodal depth, y, M, V, p, EI
  7.2000000E+00 -1.4916181E-04  7.5077155E+01 -5.4569799E+01  1.1669357E+01  2.1263400E+05 Line 10( 37): nodal depth, y, M, V, p, EI
  7.4000000E+00 -1.8474656E-04  6.4396582E+01 -5.1897375E+01  1.5054886E+01  2.1263400E+05 Line 10( 38): nodal depth, y, M, V, p, EI
  7.6000000E+00 -2.0821725E-04  5.4318205E+01 -4.8627309E+01  1.7645772E+01  2.1263400E+05 Line 10( 39): nodal depth, y, M, V, p, EI
  7.8000000E+00 -2.2146977E-04  4.4945659E+01 -4.4913673E+01  1.9490588E+01  2.1263400E+05 Line 10( 40): nodal depth, y, M, V, p, EI
  8.0000000E+00 -2.2626727E-04  3.6352736E+01 -4.0899576E+01  2.0650378E+01  2.1263400E+05 Line 10( 41): nodal depth, y, M, V, p, EI
  8.2000000E+00 -2.2422621E-04  2.8585828E+01 -3.6715016E+01  2.1195223E+01  2.1263400E+05 Line 10( 42): nodal depth, y, M, V, p, EI
  8.4000000E+00 -2.1680768E-04  2.1666729E+01 -3.2475390E+01  2.1201042E+01  2.1263400E+05 Line 10( 43): nodal depth, y, M, V, p, EI
  8.6000000E+00 -2.0531328E-04  1.5595672E+01 -2.8280617E+01  2.0746685E+01  2.1263400E+05 Line 10( 44): nodal depth, y, M, V, p, EI
  8.8000000E+00 -1.9088507E-04  1.0354482E+01 -2.4214814E+01  1.9911348E+01  2.1263400E+05 Line 10( 45): nodal depth, y, M, V, p, EI
  9.0000000E+00 -1.7450901E-04  5.9097465E+00 -2.0346444E+01  1.8772351E+01  2.1263400E+05 Line 10( 46): nodal depth, y, M, V, p, EI
  9.2000000E+00 -1.5702123E-04  2.2159047E+00 -1.6728880E+01  1.7403288E+01  2.1263400E+05 Line 10( 47): nodal depth, y, M, V, p, EI
  9.4000000E+00 -1.3911660E-04 -7.8180561E-01 -1.3401295E+01  1.5872562E+01  2.1263400E+05 Line 10( 48): nodal depth, y, M, V, p, EI
  9.6000000E+00 -1.2135904E-04 -3.1446134E+00 -1.0389811E+01  1.4242281E+01  2.1263400E+05 Line 10( 49): nodal depth, y, M, V, p, EI
  9.8000000E+00 -1.0419303E-04 -4.9377300E+00 -7.7088323E+00  1.2567506E+01  2.1263400E+05 Line 10( 50): nodal depth, y, M, V, p, EI
  1.0000000E+01 -8.7955898E-05 -6.2281464E+00 -5.3624992E+00  1.0895825E+01  2.1263400E+05 Line 10( 51): nodal depth, y, M, V, p, EI
  1.0200000E+01 -7.2890381E-05 -7.0827297E+00 -3.3461968E+00  9.2671986E+00  2.1263400E+05 Line 10( 52): nodal depth, y, M, V, p, EI
  1.0400000E+01 -5.9157243E-05 -7.5666251E+00 -1.6480709E+00  7.7140603E+00  2.1263400E+05 Line 10( 53): nodal depth, y, M, V, p, EI
  1.0600000E+01 -4.6847513E-05 -7.7419581E+00 -2.5050320E-01  6.2616171E+00  2.1263400E+05 Line 10( 54): nodal depth, y, M, V, p, EI
  1.0800000E+01 -3.5994175E-05 -7.6668264E+00  8.6848981E-01  4.9283129E+00  2.1263400E+05 Line 10( 55): nodal depth, y, M, V, p, EI
  1.1000000E+01 -2.6583095E-05 -7.3945621E+00  1.7339625E+00  3.7264145E+00  2.1263400E+05 Line 10( 56): nodal depth, y, M, V, p, EI
  1.1200000E+01 -1.8563055E-05 -6.9732413E+00  2.3728723E+00  2.6626834E+00  2.1263400E+05 Line 10( 57): nodal depth, y, M, V, p, EI
  1.1400000E+01 -1.1854798E-05 -6.4454132E+00  2.8130505E+00  1.7390986E+00  2.1263400E+05 Line 10( 58): nodal depth, y, M, V, p, EI
  1.1600000E+01 -6.3590309E-06 -5.8480211E+00  3.0823204E+00  9.5360023E-01  2.1263400E+05 Line 10( 59): nodal depth, y, M, V, p, EI
  1.1800000E+01 -1.9633739E-06 -5.2124850E+00  3.2077632E+00  3.0082815E-01  2.1263400E+05 Line 10( 60): nodal depth, y, M, V, p, EI
  1.2000000E+01  1.4517277E-06 -4.5649158E+00  3.2151294E+00 -2.2716635E-01  2.1263400E+05 Line 10( 61): nodal depth, y, M, V, p, EI
  1.2200000E+01  4.0080926E-06 -3.9264333E+00  3.1283875E+00 -6.4025270E-01  2.1263400E+05 Line 10( 62): nodal depth, y, M, V, p, EI
  1.2400000E+01  5.8258299E-06 -3.3135608E+00  2.9694012E+00 -9.4961025E-01  2.1263400E+05 Line 10( 63): nodal depth, y, M, V, p, EI
  1.2600000E+01  7.0202312E-06 -2.7386728E+00  2.7577218E+00 -1.1671836E+00  2.1263400E+05 Line 10( 64): nodal depth, y, M, V, p, EI
  1.2800000E+01  7.6994425E-06 -2.2104721E+00  2.5104825E+00 -1.3052094E+00  2.1263400E+05 Line 10( 65): nodal depth, y, M, V, p, EI
  1.3000000E+01  7.9628272E-06 -1.7344798E+00  2.2423799E+00 -1.3758172E+00  2.1263400E+05 Line 10( 66): nodal depth, y, M, V, p, EI
  1.3200000E+01  7.8999273E-06 -1.3135201E+00  1.9657278E+00 -1.3907031E+00  2.1263400E+05 Line 10( 67): nodal depth, y, M, V, p, EI
  1.3400000E+01  7.5899324E-06 -9.4818863E-01  1.6905701E+00 -1.3608748E+00  2.1263400E+05 Line 10( 68): nodal depth, y, M, V, p, EI
  1.3600000E+01  7.1015673E-06 -6.3729212E-01  1.4248364E+00 -1.2964621E+00  2.1263400E+05 Line 10( 69): nodal depth, y, M, V, p, EI
  1.3800000E+01  6.4933170E-06 -3.7825409E-01  1.1745314E+00 -1.2065881E+00  2.1263400E+05 Line 10( 70): nodal depth, y, M, V, p, EI
  1.4000000E+01  5.8139108E-06 -1.6747958E-01  9.4394312E-01 -1.0992942E+00  2.1263400E+05 Line 10( 71): nodal depth, y, M, V, p, EI
  1.4200000E+01  5.1029989E-06 -6.7683812E-04  7.3586262E-01 -9.8151079E-01  2.1263400E+05 Line 10( 72): nodal depth, y, M, V, p, EI
  1.4400000E+01  4.3919597E-06  1.2686547E-01  5.5180481E-01 -8.5906730E-01  2.1263400E+05 Line 10( 73): nodal depth, y, M, V, p, EI
  1.4600000E+01  3.7047860E-06  2.2004509E-01  3.9222471E-01 -7.3673373E-01  2.1263400E+05 Line 10( 74): nodal depth, y, M, V, p, EI
  1.4800000E+01  3.0590064E-06  2.8375535E-01  2.5672270E-01 -6.1828637E-01  2.1263400E+05 Line 10( 75): nodal depth, y, M, V, p, EI
  1.5000000E+01  2.4666060E-06  3.2273416E-01  1.4423491E-01 -5.0659153E-01  2.1263400E+05 Line 10( 76): nodal depth, y, M, V, p, EI
  1.5200000E+01  1.9349172E-06  3.4144931E-01  5.3205640E-02 -4.0370112E-01  2.1263400E+05 Line 10( 77): nodal depth, y, M, V, p, EI
  1.5400000E+01  1.4674607E-06  3.4401642E-01 -1.8259965E-02 -3.1095493E-01  2.1263400E+05 Line 10( 78): nodal depth, y, M, V, p, EI
  1.5600000E+01  1.0647195E-06  3.3414533E-01 -7.2263962E-02 -2.2908504E-01  2.1263400E+05 Line 10( 79): nodal depth, y, M, V, p, EI
  1.5800000E+01  7.2483654E-07  3.1511083E-01 -1.1100435E-01 -1.5831880E-01  2.1263400E+05 Line 10( 80): nodal depth, y, M, V, p, EI
  1.6000000E+01  4.4423120E-07  2.8974359E-01 -1.3668394E-01 -9.8477172E-02  2.1263400E+05 Line 10( 81): nodal depth, y, M, V, p, EI
  1.6200000E+01  2.1813146E-07  2.6043726E-01 -1.5143831E-01 -4.9066491E-02  2.1263400E+05 Line 10( 82): nodal depth, y, M, V, p, EI
  1.6400000E+01  4.1024310E-08  2.2916827E-01 -1.5728113E-01 -9.3617475E-03  2.1263400E+05 Line 10( 83): nodal depth, y, M, V, p, EI
  1.6600000E+01 -9.2972469E-08  1.9752480E-01 -1.5606537E-01  2.1519408E-02  2.1263400E+05 Line 10( 84): nodal depth, y, M, V, p, EI
  1.6800000E+01 -1.8981154E-07  1.6674212E-01 -1.4945817E-01  4.4552565E-02  2.1263400E+05 Line 10( 85): nodal depth, y, M, V, p, EI
  1.7000000E+01 -2.5528364E-07  1.3774154E-01 -1.3892767E-01  6.0752400E-02  2.1263400E+05 Line 10( 86): nodal depth, y, M, V, p, EI
  1.7200000E+01 -2.9484426E-07  1.1117105E-01 -1.2573961E-01  7.1128229E-02  2.1263400E+05 Line 10( 87): nodal depth, y, M, V, p, EI
  1.7400000E+01 -3.1349175E-07  8.7445693E-02 -1.1096191E-01  7.6648732E-02  2.1263400E+05 Line 10( 88): nodal depth, y, M, V, p, EI
  1.7600000E+01 -3.1568925E-07  6.6786284E-02 -9.5475524E-02  7.8215168E-02  2.1263400E+05 Line 10( 89): nodal depth, y, M, V, p, EI
  1.7800000E+01 -3.0532313E-07  4.9255483E-02 -7.9989786E-02  7.6642213E-02  2.1263400E+05 Line 10( 90): nodal depth, y, M, V, p, EI
  1.8000000E+01 -2.8569124E-07  3.4790370E-02 -6.5061008E-02  7.2645569E-02  2.1263400E+05 Line 10( 91): nodal depth, y, M, V, p, EI
  1.8200000E+01 -2.5951470E-07  2.3231080E-02 -5.1112910E-02  6.6835416E-02  2.1263400E+05 Line 10( 92): nodal depth, y, M, V, p, EI
  1.8400000E+01 -2.2896801E-07  1.4345206E-02 -3.8457882E-02  5.9714856E-02  2.1263400E+05 Line 10( 93): nodal depth, y, M, V, p, EI
  1.8600000E+01 -1.9572274E-07  7.8479268E-03 -2.7318142E-02  5.1682546E-02  2.1263400E+05 Line 10( 94): nodal depth, y, M, V, p, EI
  1.8800000E+01 -1.6100115E-07  3.4179493E-03 -1.7846005E-02  4.3038826E-02  2.1263400E+05 Line 10( 95): nodal depth, y, M, V, p, EI
  1.9000000E+01 -1.2563658E-07  7.0952480E-04 -1.0142648E-02  3.3994746E-02  2.1263400E+05 Line 10( 96): nodal depth, y, M, V, p, EI
  1.9200000E+01 -9.0138542E-08 -6.3910982E-04 -4.2748193E-03  2.4683538E-02  2.1263400E+05 Line 10( 97): nodal depth, y, M, V, p, EI
  1.9400000E+01 -5.4760730E-08 -1.0004029E-03 -2.8904561E-04  1.5174198E-02  2.1263400E+05 Line 10( 98): nodal depth, y, M, V, p, EI
  1.9600000E+01 -1.9571111E-08 -7.5472806E-04  1.7770699E-03  5.4869566E-03  2.1263400E+05 Line 10( 99): nodal depth, y, M, V, p, EI
  1.9800000E+01  1.5476532E-08 -2.8957495E-04  1.8868202E-03 -4.3894539E-03  2.1263400E+05 Line 10(100): nodal depth, y, M, V, p, EI
  2.0000000E+01  5.0469700E-08  0.0000000E+00  0.0000000E+00 -1.4478748E-02  2.1263400E+05 Line 10(101): nodal depth, y, M, V, p, EI
   16                                                                           Line 11: Num. points on Ytop vs. pile length curve for load case 1
  2.0000000E+01  1.1906028E-02 -4.1954342E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.9000000E+01  1.1885306E-02 -4.1923341E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.8000000E+01  1.1881444E-02 -4.1921592E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.7000000E+01  1.1885262E-02 -4.1931398E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.6000000E+01  1.1892880E-02 -4.1943962E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.5000000E+01  1.1886781E-02 -4.1938143E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.4000000E+01  1.1879722E-02 -4.1928503E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.3000000E+01  1.1876081E-02 -4.1923205E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.2000000E+01  1.1884462E-02 -4.1939349E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.0999999E+01  1.1881941E-02 -4.1940067E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.0000000E+01  1.1888171E-02 -4.1945080E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  8.9999998E+00  1.1965468E-02 -4.1978439E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  7.9999995E+00  1.2512597E-02 -4.2559259E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  6.9999993E+00  1.4413846E-02 -4.5356416E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  6.0000002E+00  1.7773434E-02 -5.2196944E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  5.0000000E+00  1.8767989E-02 -5.6905019E+02  1.5000000E+02                    Line 12: pile length, Ytop, Mmax, Vmax
  1.5000000E+02  1.1906028E-02 -4.1954342E+02  1.5000000E+02 -4.3368087E-17     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
   20  101    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  1.5000000E+01  1.1298480E-03  1.3712081E+04  3.7210961E+04  3.7189923E+04  1.4081163E+05  1.0939259E-03  8.0238260E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  4.5154499E+01  3.4011814E-03  1.3613971E+04  3.7210961E+04  3.7021367E+04  1.4081163E+05  3.3167766E-03  2.4154123E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  7.1568188E+01  5.3907450E-03  1.3450537E+04  3.7210961E+04  3.6739012E+04  1.4081163E+05  5.3208424E-03  3.8283379E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  9.0308999E+01  6.8023628E-03  1.3293574E+04  3.7210961E+04  3.6466050E+04  1.4081163E+05  6.7934326E-03  4.8308246E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.0484550E+02  7.8972986E-03  1.3150032E+04  3.7210961E+04  3.6214944E+04  1.4081163E+05  7.9730224E-03  5.6084137E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.1672269E+02  8.7919263E-03  1.3019638E+04  3.7210961E+04  3.5985647E+04  1.4081163E+05  8.9651254E-03  6.2437502E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.2676471E+02  9.5483233E-03  1.2900754E+04  3.7210961E+04  3.5775623E+04  1.4081163E+05  9.8261469E-03  6.7809196E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.3546350E+02  1.0203544E-02  1.2791858E+04  3.7210961E+04  3.5582451E+04  1.4081163E+05  1.0589822E-02  7.2462369E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.4313638E+02  1.0781490E-02  1.2691543E+04  3.7210961E+04  3.5403838E+04  1.4081163E+05  1.1278091E-02  7.6566759E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.5000000E+02  1.1298480E-02  1.2598660E+04  3.7210961E+04  3.5237899E+04  1.4081163E+05  1.1906028E-02  8.0238260E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
