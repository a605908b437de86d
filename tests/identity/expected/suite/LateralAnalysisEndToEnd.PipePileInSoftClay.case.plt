    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1005500E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3370000E+08  7.3370000E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4674000E+09  7.3370000E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2011000E+09  7.3370000E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9348000E+09  7.3370000E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6685000E+09  7.3370000E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4022000E+09  7.3370000E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1359000E+09  7.3370000E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.8696000E+09  7.3370000E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6033000E+09  7.3370000E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3370000E+09  7.3370000E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.0707000E+09  7.3370000E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8044000E+09  7.3370000E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.5381000E+09  7.3370000E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0271800E+10  7.3370000E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1005500E+10  7.3370000E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1739200E+10  7.3370000E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2472900E+10  7.3370000E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3206600E+10  7.3370000E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.3940300E+10  7.3370000E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4674000E+10  7.3370000E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5407700E+10  7.3370000E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6141400E+10  7.3370000E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.6875100E+10  7.3370000E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7608800E+10  7.3370000E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8342500E+10  7.3370000E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9076200E+10  7.3370000E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9809900E+10  7.3370000E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0543600E+10  7.3370000E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1277300E+10  7.3370000E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2011000E+10  7.3370000E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2744700E+10  7.3370000E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3478400E+10  7.3370000E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4212100E+10  7.3370000E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.4945800E+10  7.3370000E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5679500E+10  7.3370000E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6413200E+10  7.3370000E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7146900E+10  7.3370000E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.7880600E+10  7.3370000E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8614300E+10  7.3370000E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9348000E+10  7.3370000E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0081700E+10  7.3370000E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.0815400E+10  7.3370000E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1549100E+10  7.3370000E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2282800E+10  7.3370000E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3016500E+10  7.3370000E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.3750200E+10  7.3370000E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4483900E+10  7.3370000E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5217600E+10  7.3370000E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.5951300E+10  7.3370000E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6685000E+10  7.3370000E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7418700E+10  7.3370000E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8152400E+10  7.3370000E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.8886100E+10  7.3370000E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9619800E+10  7.3370000E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0353500E+10  7.3370000E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1087200E+10  7.3370000E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.1820900E+10  7.3370000E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2554600E+10  7.3370000E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3288300E+10  7.3370000E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4022000E+10  7.3370000E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.4755700E+10  7.3370000E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5489400E+10  7.3370000E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6223100E+10  7.3370000E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.6956800E+10  7.3370000E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.7690500E+10  7.3370000E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8424200E+10  7.3370000E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9157900E+10  7.3370000E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  4.9891600E+10  7.3370000E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.0625300E+10  7.3370000E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1359000E+10  7.3370000E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2092700E+10  7.3370000E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.2826400E+10  7.3370000E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3560100E+10  7.3370000E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4293800E+10  7.3370000E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5027500E+10  7.3370000E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.5761200E+10  7.3370000E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6494900E+10  7.3370000E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7228600E+10  7.3370000E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.7962300E+10  7.3370000E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.8696000E+10  7.3370000E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9429700E+10  7.3370000E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0163400E+10  7.3370000E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.0897100E+10  7.3370000E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.1630800E+10  7.3370000E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2364500E+10  7.3370000E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3098200E+10  7.3370000E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.3831900E+10  7.3370000E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.4565600E+10  7.3370000E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5299300E+10  7.3370000E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6033000E+10  7.3370000E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.6766700E+10  7.3370000E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.7500400E+10  7.3370000E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8234100E+10  7.3370000E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.8967800E+10  7.3370000E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  6.9701500E+10  7.3370000E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0435200E+10  7.3370000E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1168900E+10  7.3370000E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.1902600E+10  7.3370000E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.2636300E+10  7.3370000E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3370000E+10  7.3370000E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4103700E+10  7.3370000E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.4837400E+10  7.3370000E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.5571100E+10  7.3370000E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6304800E+10  7.3370000E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7038500E+10  7.3370000E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.7772200E+10  7.3370000E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.8505900E+10  7.3370000E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9239600E+10  7.3370000E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  7.9973300E+10  7.3370000E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.0707000E+10  7.3370000E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.1440700E+10  7.3370000E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2174400E+10  7.3370000E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.2908100E+10  7.3370000E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.3641800E+10  7.3370000E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.4375500E+10  7.3370000E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5109200E+10  7.3370000E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.5842900E+10  7.3370000E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.6576600E+10  7.3370000E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7310300E+10  7.3370000E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8044000E+10  7.3370000E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.8777700E+10  7.3370000E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  8.9511400E+10  7.3370000E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0245100E+10  7.3370000E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.0978800E+10  7.3370000E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.1712500E+10  7.3370000E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.2446200E+10  7.3370000E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3179900E+10  7.3370000E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.3913600E+10  7.3370000E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.4647300E+10  7.3370000E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.5381000E+10  7.3370000E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6114700E+10  7.3370000E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.6848400E+10  7.3370000E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.7582100E+10  7.3370000E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.8315800E+10  7.3370000E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9049500E+10  7.3370000E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  9.9783200E+10  7.3370000E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0051690E+11  7.3370000E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0125060E+11  7.3370000E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0198430E+11  7.3370000E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0271800E+11  7.3370000E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0345170E+11  7.3370000E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0418540E+11  7.3370000E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0491910E+11  7.3370000E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0565280E+11  7.3370000E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0638650E+11  7.3370000E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0712020E+11  7.3370000E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0785390E+11  7.3370000E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0858760E+11  7.3370000E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.0932130E+11  7.3370000E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1005500E+11  7.3370000E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  8.9439494E-02 -1.9798592E-07  1.0000000E+04 -9.5444782E+01  7.3370000E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  8.4065987E-02  5.8281994E+04  9.4195496E+03 -9.8038674E+01  7.3370000E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  7.8721077E-02  1.1303460E+05  8.8243483E+03 -1.0036177E+02  7.3370000E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  7.3431629E-02  1.6417417E+05  8.2160443E+03 -1.0240625E+02  7.3370000E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  6.8222735E-02  2.1162713E+05  7.5963316E+03 -1.0416462E+02  7.3370000E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  6.3117679E-02  2.5533015E+05  6.9669486E+03 -1.0562973E+02  7.3370000E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  5.8137905E-02  2.9523051E+05  6.3296754E+03 -1.0679468E+02  7.3370000E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  5.3302989E-02  3.3128626E+05  5.6863328E+03 -1.0765286E+02  7.3370000E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  4.8630623E-02  3.6346650E+05  5.0387807E+03 -1.0819784E+02  7.3370000E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  4.4136598E-02  3.9175163E+05  4.3889170E+03 -1.0842339E+02  7.3370000E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  3.9834790E-02  4.1613351E+05  3.7386767E+03 -1.0832336E+02  7.3370000E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  3.5737164E-02  4.3661575E+05  3.0900318E+03 -1.0789163E+02  7.3370000E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  3.1853770E-02  4.5321389E+05  2.4449909E+03 -1.0712199E+02  7.3370000E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  2.8192752E-02  4.6595564E+05  1.8056009E+03 -1.0600802E+02  7.3370000E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  2.4760361E-02  4.7488110E+05  1.1739482E+03 -1.0454288E+02  7.3370000E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  2.1560976E-02  4.8004302E+05  5.5216249E+02 -1.0271902E+02  7.3370000E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  1.8597132E-02  4.8150705E+05 -5.7577970E+01 -1.0052780E+02  7.3370000E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  1.5869546E-02  4.7935208E+05 -6.5303810E+02 -9.7958910E+01  7.3370000E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  1.3377160E-02  4.7367059E+05 -1.2319133E+03 -9.4999488E+01  7.3370000E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  1.1117187E-02  4.6456912E+05 -1.7918101E+03 -9.1632784E+01  7.3370000E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  9.0851619E-03  4.5216887E+05 -2.3302165E+03 -8.7836001E+01  7.3370000E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  7.2749993E-03  4.3660652E+05 -2.8444546E+03 -8.3576707E+01  7.3370000E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  5.6790637E-03  4.1803541E+05 -3.3316043E+03 -7.8806525E+01  7.3370000E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  4.2882430E-03  3.9662727E+05 -3.7883716E+03 -7.3449245E+01  7.3370000E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  3.0920329E-03  3.7257496E+05 -4.2108482E+03 -6.7376297E+01  7.3370000E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  2.0786318E-03  3.4609709E+05 -4.5940240E+03 -6.0348974E+01  7.3370000E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  1.2350480E-03  3.1744667E+05 -4.9306253E+03 -5.1851448E+01  7.3370000E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  5.4722384E-04  2.8692959E+05 -5.2073370E+03 -4.0385798E+01  7.3370000E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  1.8558749E-07  2.5495862E+05 -5.3287777E+03 -9.4405723E-02  7.3370000E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02 -4.2175371E-04  2.2298426E+05 -5.2133893E+03  3.8557173E+01  7.3370000E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02 -7.3428271E-04  1.9239795E+05 -4.9557305E+03  4.7329117E+01  7.3370000E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02 -9.5240901E-04  1.6351549E+05 -4.6558233E+03  5.2639947E+01  7.3370000E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02 -1.0903042E-03  1.3652807E+05 -4.3294929E+03  5.6136843E+01  7.3370000E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02 -1.1612100E-03  1.1156158E+05 -3.9858210E+03  5.8420469E+01  7.3370000E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02 -1.1773766E-03  8.8698220E+04 -3.6311975E+03  5.9787357E+01  7.3370000E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02 -1.1500221E-03  6.7987207E+04 -3.2706080E+03  6.0409126E+01  7.3370000E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02 -1.0893089E-03  4.9450923E+04 -2.9081934E+03  6.0395771E+01  7.3370000E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02 -1.0043318E-03  3.3088887E+04 -2.5475366E+03  5.9823138E+01  7.3370000E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02 -9.0311922E-04  1.8880483E+04 -2.1918275E+03  5.8746568E+01  7.3370000E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02 -7.9264267E-04  6.7869566E+03 -1.8439629E+03  5.7208300E+01  7.3370000E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02 -6.7883601E-04 -3.2470715E+03 -1.5066128E+03  5.5241726E+01  7.3370000E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02 -5.6662257E-04 -1.1292397E+04 -1.1822661E+03  5.2873842E+01  7.3370000E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02 -4.5994990E-04 -1.7434265E+04 -8.7532519E+02  4.9439803E+01  7.3370000E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02 -3.6183159E-04 -2.1796300E+04 -5.9007729E+02  4.5642831E+01  7.3370000E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02 -2.7440794E-04 -2.4515192E+04 -3.2826737E+02  4.1627141E+01  7.3370000E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02 -1.9901300E-04 -2.5735508E+04 -9.1171307E+01  3.7404880E+01  7.3370000E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -1.3624555E-04 -2.5609248E+04  1.1996269E+02  3.2973119E+01  7.3370000E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -8.6043620E-05 -2.4295956E+04  3.0377795E+02  2.8298636E+01  7.3370000E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -4.7762839E-05 -2.1963913E+04  4.5848916E+02  2.3271768E+01  7.3370000E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -2.0258954E-05 -1.8794086E+04  5.8085205E+02  1.7515861E+01  7.3370000E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -1.9766458E-06 -1.4993688E+04  6.3723233E+02  1.2775659E+00  7.3370000E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02  8.9488029E-06 -1.1147298E+04  6.0139784E+02 -1.3222397E+01  7.3370000E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02  1.4404677E-05 -7.7769140E+03  5.1511814E+02 -1.5537502E+01  7.3370000E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02  1.6044700E-05 -4.9658802E+03  4.2014957E+02 -1.6118688E+01  7.3370000E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02  1.5248147E-05 -2.7351191E+03  3.2423408E+02 -1.5853142E+01  7.3370000E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02  1.3109569E-05 -1.0750712E+03  2.3144220E+02 -1.5077485E+01  7.3370000E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02  1.0443493E-05  4.2187292E+01  1.4427270E+02 -1.3979016E+01  7.3370000E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02  7.7981171E-06  6.5620118E+02  6.4284458E+01 -1.2683730E+01  7.3370000E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02  5.4747150E-06  8.1360079E+02  1.5617847E+01 -3.5384737E+00  7.3370000E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02  3.5505174E-06  8.4361535E+02 -1.8819941E+00 -2.2948066E+00  7.3370000E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02  2.0402513E-06  7.9101686E+02 -1.2722442E+01 -1.3186760E+00  7.3370000E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02  9.1810846E-07  6.9094604E+02 -1.8458674E+01 -5.9340122E-01  7.3370000E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02  1.3498781E-07  5.6951278E+02 -2.0500618E+01 -8.7246695E-02  7.3370000E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -3.6869357E-07  4.4493863E+02 -2.0047464E+01  2.3829779E-01  7.3370000E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -6.5405968E-07  3.2894321E+02 -1.8064355E+01  4.2273852E-01  7.3370000E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -7.7802528E-07  2.2816637E+02 -1.5287556E+01  5.0286123E-01  7.3370000E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -7.9003791E-07  1.4549253E+02 -1.2247096E+01  5.1062536E-01  7.3370000E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -7.3066263E-07  8.1201210E+01 -9.2984723E+00  4.7224932E-01  7.3370000E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -6.3144486E-07  3.3910864E+01 -6.6573587E+00  4.0812188E-01  7.3370000E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -5.1558826E-07  1.3129062E+00 -4.4332722E+00  3.3324026E-01  7.3370000E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -3.9908746E-07 -1.9288402E+01 -2.6597246E+00  2.5794228E-01  7.3370000E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -2.9205078E-07 -3.0603789E+01 -1.3196141E+00  1.8876124E-01  7.3370000E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -2.0003027E-07 -3.5123771E+01 -3.6547352E-01  1.2928561E-01  7.3370000E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -1.2524373E-07 -3.4989471E+01  2.6522971E-01  8.0948804E-02  7.3370000E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -6.7625248E-08 -3.1941015E+01  6.3920084E-01  4.3708240E-02  7.3370000E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -2.5679066E-08 -2.7319061E+01  8.2011703E-01  1.6597156E-02  7.3370000E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02  2.8626432E-09 -2.2099610E+01  8.6435786E-01 -1.8502127E-03  7.3370000E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02  2.0560874E-08 -1.6946767E+01  8.1893988E-01 -1.3289114E-02  7.3370000E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02  2.9943941E-08 -1.2272332E+01  7.2101152E-01 -1.9353673E-02  7.3370000E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02  3.3305419E-08 -8.2946288E+00  5.9837160E-01 -2.1526298E-02  7.3370000E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02  3.2597023E-08 -5.0918725E+00  4.7058739E-01 -2.1068441E-02  7.3370000E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02  2.9390230E-08 -2.6475801E+00  3.5039469E-01 -1.8995794E-02  7.3370000E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02  2.4884366E-08 -8.8713626E-01  2.4515675E-01 -1.6083517E-02  7.3370000E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02  1.9943216E-08  2.9430096E-01  1.5823649E-01 -1.2889903E-02  7.3370000E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02  1.5146469E-08  1.0117017E+00  9.0197926E-02 -9.7896201E-03  7.3370000E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02  1.0846127E-08  1.3766761E+00  3.9798527E-02 -7.0101792E-03  7.3370000E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02  7.2212698E-09  1.4892840E+00  4.7660154E-03 -4.6673248E-03  7.3370000E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02  4.3271507E-09  1.4338682E+00 -1.7626263E-02 -2.7967682E-03  7.3370000E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02  2.1365787E-09  1.2777688E+00 -3.0159374E-02 -1.3809353E-03  7.3370000E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02  5.7296153E-10  1.0719558E+00 -3.5413147E-02 -3.7032234E-04  7.3370000E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02 -4.6468576E-10  8.5281108E-01 -3.5623093E-02  3.0034044E-04  7.3370000E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02 -1.0838896E-09  6.4447865E-01 -3.2620420E-02  7.0055056E-04  7.3370000E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02 -1.3868710E-09  4.6136604E-01 -2.7829638E-02  8.9637664E-04  7.3370000E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02 -1.4634769E-09  3.1052300E-01 -2.2302840E-02  9.4588934E-04  7.3370000E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02 -1.3877204E-09  1.9373196E-01 -1.6774395E-02  8.9692563E-04  7.3370000E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02 -1.2169067E-09  1.0923025E-01 -1.1724048E-02  7.8652355E-04  7.3370000E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02 -9.9249762E-10  5.3043393E-02 -7.4400334E-03  6.4148118E-04  7.3370000E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02 -7.4206207E-10  1.9949854E-02 -4.0767385E-03  4.7961713E-04  7.3370000E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02 -4.8183786E-10  4.1225312E-03 -1.7036080E-03  3.1142636E-04  7.3370000E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02 -2.1959087E-10 -4.9344217E-04 -3.4354427E-04  1.4192821E-04  7.3370000E+10 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  4.2414008E-11  0.0000000E+00  0.0000000E+00 -2.7413454E-05  7.3370000E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  3.2926217E-01  9.0507848E-07  2.0000000E+04 -1.4737068E+02  7.3370000E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  3.1303851E-01  1.1734733E+05  1.9102027E+04 -1.5195362E+02  7.3370000E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  2.9687244E-01  2.2922433E+05  1.8177529E+04 -1.5621237E+02  7.3370000E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  2.8081883E-01  3.3547768E+05  1.7228478E+04 -1.6013808E+02  7.3370000E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  2.6492983E-01  4.3596606E+05  1.6256897E+04 -1.6372221E+02  7.3370000E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  2.4925475E-01  5.3056044E+05  1.5264861E+04 -1.6695649E+02  7.3370000E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  2.3383999E-01  6.1914439E+05  1.4254492E+04 -1.6983295E+02  7.3370000E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  2.1872902E-01  7.0161435E+05  1.3227962E+04 -1.7234388E+02  7.3370000E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  2.0396231E-01  7.7787993E+05  1.2187485E+04 -1.7448177E+02  7.3370000E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  1.8957728E-01  8.4786417E+05  1.1135322E+04 -1.7623937E+02  7.3370000E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  1.7560826E-01  9.1150379E+05  1.0073775E+04 -1.7760956E+02  7.3370000E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  1.6208648E-01  9.6874947E+05  9.0051900E+03 -1.7858538E+02  7.3370000E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  1.4904004E-01  1.0195661E+06  7.9319539E+03 -1.7916000E+02  7.3370000E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  1.3649386E-01  1.0639329E+06  6.8564941E+03 -1.7932659E+02  7.3370000E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  1.2446971E-01  1.1018440E+06  5.7812794E+03 -1.7907832E+02  7.3370000E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  1.1298620E-01  1.1333083E+06  4.7088197E+03 -1.7840824E+02  7.3370000E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  1.0205876E-01  1.1583498E+06  3.6416674E+03 -1.7730920E+02  7.3370000E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  9.1699679E-02  1.1770083E+06  2.5824188E+03 -1.7577365E+02  7.3370000E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  8.1918115E-02  1.1893389E+06  1.5337175E+03 -1.7379347E+02  7.3370000E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  7.2720117E-02  1.1954129E+06  4.9825784E+02 -1.7135973E+02  7.3370000E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  6.4108664E-02  1.1953180E+06 -5.2120818E+02 -1.6846227E+02  7.3370000E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  5.6083711E-02  1.1891584E+06 -1.5218627E+03 -1.6508923E+02  7.3370000E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  4.8642235E-02  1.1770556E+06 -2.5008093E+03 -1.6122632E+02  7.3370000E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  4.1778297E-02  1.1591487E+06 -3.4550556E+03 -1.5685578E+02  7.3370000E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  3.5483111E-02  1.1355949E+06 -4.3814876E+03 -1.5195486E+02  7.3370000E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  2.9745121E-02  1.1065708E+06 -5.2768324E+03 -1.4649343E+02  7.3370000E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  2.4550085E-02  1.0722729E+06 -6.1376037E+03 -1.4043033E+02  7.3370000E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  1.9881174E-02  1.0329196E+06 -6.9600164E+03 -1.3370723E+02  7.3370000E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  1.5719080E-02  9.8875275E+05 -7.7398522E+03 -1.2623804E+02  7.3370000E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  1.2042131E-02  9.4004135E+05 -8.4722339E+03 -1.1788919E+02  7.3370000E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  8.8264258E-03  8.8708594E+05 -9.1512190E+03 -1.0843920E+02  7.3370000E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  6.0459817E-03  8.3022672E+05 -9.7689904E+03 -9.7484602E+01  7.3370000E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  3.6728998E-03  7.6985806E+05 -1.0313956E+04 -8.4170533E+01  7.3370000E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  1.6775593E-03  7.0645925E+05 -1.0764678E+04 -6.6070058E+01  7.3370000E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  2.8852761E-05  6.4068193E+05 -1.1016341E+04 -1.7817703E+01  7.3370000E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02 -1.3054944E-03  5.7426316E+05 -1.0880856E+04  6.2979279E+01  7.3370000E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02 -2.3580714E-03  5.1011165E+05 -1.0457620E+04  7.8099591E+01  7.3370000E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02 -3.1603551E-03  4.4877173E+05 -9.9604085E+03  8.7637422E+01  7.3370000E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02 -3.7424428E-03  3.9058675E+05 -9.4144986E+03  9.4332546E+01  7.3370000E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02 -4.1328837E-03  3.3579775E+05 -8.8339824E+03  9.9172864E+01  7.3370000E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02 -4.3585608E-03  2.8457896E+05 -8.2285349E+03  1.0264294E+02  7.3370000E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02 -4.4446054E-03  2.3705533E+05 -7.6055413E+03  1.0502161E+02  7.3370000E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02 -4.4143355E-03  1.9331247E+05 -6.9753939E+03  1.0502752E+02  7.3370000E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02 -4.2892141E-03  1.5335060E+05 -6.3482294E+03  1.0402733E+02  7.3370000E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02 -4.0888492E-03  1.1713372E+05 -5.7289977E+03  1.0238323E+02  7.3370000E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02 -3.8310110E-03  8.4602627E+04 -5.1212902E+03  1.0018594E+02  7.3370000E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -3.5316614E-03  5.5678233E+04 -4.5282110E+03  9.7507136E+01  7.3370000E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -3.2049925E-03  3.0264095E+04 -3.9524750E+03  9.4404850E+01  7.3370000E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -2.8634741E-03  8.2485325E+03 -3.3964795E+03  9.0926987E+01  7.3370000E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -2.5179084E-03 -1.0493659E+04 -2.8623575E+03  8.7113676E+01  7.3370000E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -2.1774916E-03 -2.6099758E+04 -2.3520200E+03  8.2998823E+01  7.3370000E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -1.8498810E-03 -3.8717899E+04 -1.8671902E+03  7.8611109E+01  7.3370000E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -1.5412679E-03 -4.8506041E+04 -1.4094334E+03  7.3974508E+01  7.3370000E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -1.2564549E-03 -5.5631100E+04 -9.8018488E+02  6.9108331E+01  7.3370000E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -9.9893810E-04 -6.0268260E+04 -5.8077998E+02  6.4026637E+01  7.3370000E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -7.7099274E-04 -6.2600460E+04 -2.1249014E+02  5.8736643E+01  7.3370000E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -5.7376316E-04 -6.2818141E+04  1.2342550E+02  5.3235235E+01  7.3370000E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -4.0735616E-04 -6.1119354E+04  4.2563535E+02  4.7501384E+01  7.3370000E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -2.7093821E-04 -5.7710517E+04  6.9257485E+02  4.1478449E+01  7.3370000E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -1.6283673E-04 -5.2808456E+04  9.2208952E+02  3.5026441E+01  7.3370000E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -8.0646436E-05 -4.6645443E+04  1.1104345E+03  2.7755208E+01  7.3370000E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -2.1343373E-05 -3.9483242E+04  1.2475964E+03  1.7965442E+01  7.3370000E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02  1.8586693E-05 -3.1674286E+04  1.2511932E+03 -1.6766506E+01  7.3370000E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02  4.2975336E-05 -2.4468924E+04  1.1339043E+03 -2.2329805E+01  7.3370000E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02  5.5357964E-05 -1.8067434E+04  9.9391897E+02 -2.4331969E+01  7.3370000E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02  5.8875557E-05 -1.2541896E+04  8.4636593E+02 -2.4852378E+01  7.3370000E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02  5.6239296E-05 -7.9110431E+03  6.9835622E+02 -2.4484191E+01  7.3370000E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02  4.9721373E-05 -4.1616212E+03  5.5439066E+02 -2.3504331E+01  7.3370000E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02  4.1161494E-05 -1.2583553E+03  4.1765833E+02 -2.2073111E+01  7.3370000E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02  3.1984185E-05  8.5027872E+02  2.9055284E+02 -2.0295385E+01  7.3370000E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02  2.3224077E-05  2.2282789E+03  1.7493550E+02 -1.8243728E+01  7.3370000E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02  1.5557305E-05  2.9495048E+03  7.2309364E+01 -1.5964985E+01  7.3370000E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02  9.3377476E-06  3.0959912E+03 -1.5994543E+01 -1.3469650E+01  7.3370000E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02  4.6372811E-06  2.7575703E+03 -6.5395138E+01 -2.9972148E+00  7.3370000E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02  1.2898544E-06  2.3112496E+03 -7.6887798E+01 -8.3367187E-01  7.3370000E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -9.2352588E-07  1.8349167E+03 -7.7598106E+01  5.9690267E-01  7.3370000E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -2.2365791E-06  1.3800723E+03 -7.1470692E+01  1.4455686E+00  7.3370000E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -2.8724808E-06  9.7726837E+02 -6.1564273E+01  1.8565711E+00  7.3370000E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -3.0288724E-06  6.4130102E+02 -5.0121605E+01  1.9576517E+00  7.3370000E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -2.8706008E-06  3.7580912E+02 -3.8682582E+01  1.8553560E+00  7.3370000E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -2.5279332E-06  1.7711004E+02 -2.8214875E+01  1.6338796E+00  7.3370000E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -2.0983642E-06  3.7230619E+01 -1.9244528E+01  1.3562362E+00  7.3370000E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -1.6505275E-06 -5.3824296E+01 -1.1975462E+01  1.0667858E+00  7.3370000E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -1.2291004E-06 -1.0647492E+02 -6.3918903E+00  7.9440473E-01  7.3370000E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -8.5991674E-07 -1.3052698E+02 -2.3413056E+00  5.5579016E-01  7.3370000E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -5.5477791E-07 -1.3457059E+02  4.0177404E-01  3.5856971E-01  7.3370000E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -3.1566798E-07 -1.2570569E+02  2.0895604E+00  2.0402575E-01  7.3370000E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02 -1.3823728E-07 -1.0949586E+02  2.9696785E+00  8.9346929E-02  7.3370000E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02 -1.4532233E-08 -9.0069549E+01  3.2658971E+00  9.3926212E-03  7.3370000E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02  6.4978950E-08 -7.0305099E+01  3.1680814E+00 -4.1997858E-02  7.3370000E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02  1.0999397E-07 -5.2052572E+01  2.8288106E+00 -7.1092424E-02  7.3370000E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  1.2946868E-07 -3.6359373E+01  2.3644947E+00 -8.3679516E-02  7.3370000E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  1.3110316E-07 -2.3678636E+01  1.8592484E+00 -8.4735930E-02  7.3370000E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  1.2111939E-07 -1.4048392E+01  1.3701912E+00 -7.8283120E-02  7.3370000E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02  1.0424259E-07 -7.2363405E+00  9.3321649E-01 -6.7375133E-02  7.3370000E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  8.3815174E-08 -2.8497940E+00  5.6857426E-01 -5.4172278E-02  7.3370000E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  6.1989470E-08 -4.1344942E-01  2.8586043E-01 -4.0065666E-02  7.3370000E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  3.9960901E-08  5.8053113E-01  8.8179615E-02 -2.5827937E-02  7.3370000E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  1.8217177E-08  6.4470596E-01 -2.4627132E-02 -1.1774312E-02  7.3370000E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02 -3.2102120E-09  2.8500555E-01 -5.3725497E-02  2.0748570E-03  7.3370000E+10 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02 -2.4497760E-08  0.0000000E+00  0.0000000E+00  1.5833642E-02  7.3370000E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  1.0000000E+04  8.9439494E-02  4.8150705E+05  1.0000000E+04 -8.9558447E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  2.0000000E+04  3.2926217E-01  1.1954129E+06  2.0000000E+04 -2.7039426E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
