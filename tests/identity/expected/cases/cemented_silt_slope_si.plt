    3    2    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.2077250E+09                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  8.0515000E+06  8.0515000E+05  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.6103000E+07  8.0515000E+05  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.4154500E+07  8.0515000E+05  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  3.2206000E+07  8.0515000E+05  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  4.0257500E+07  8.0515000E+05  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.8309000E+07  8.0515000E+05  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.6360500E+07  8.0515000E+05  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  6.4412000E+07  8.0515000E+05  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  7.2463500E+07  8.0515000E+05  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  8.0515000E+07  8.0515000E+05  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.8566500E+07  8.0515000E+05  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  9.6618000E+07  8.0515000E+05  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  1.0466950E+08  8.0515000E+05  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.1272100E+08  8.0515000E+05  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.2077250E+08  8.0515000E+05  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.2882400E+08  8.0515000E+05  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.3687550E+08  8.0515000E+05  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.4492700E+08  8.0515000E+05  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.5297850E+08  8.0515000E+05  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.6103000E+08  8.0515000E+05  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.6908150E+08  8.0515000E+05  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.7713300E+08  8.0515000E+05  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.8518450E+08  8.0515000E+05  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.9323600E+08  8.0515000E+05  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  2.0128750E+08  8.0515000E+05  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  2.0933900E+08  8.0515000E+05  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  2.1739050E+08  8.0515000E+05  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.2544200E+08  8.0515000E+05  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.3349350E+08  8.0515000E+05  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.4154500E+08  8.0515000E+05  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.4959650E+08  8.0515000E+05  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.5764800E+08  8.0515000E+05  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.6569950E+08  8.0515000E+05  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.7375100E+08  8.0515000E+05  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.8180250E+08  8.0515000E+05  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.8985400E+08  8.0515000E+05  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.9790550E+08  8.0515000E+05  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  3.0595700E+08  8.0515000E+05  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  3.1400850E+08  8.0515000E+05  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  3.2206000E+08  8.0515000E+05  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.3011150E+08  8.0515000E+05  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.3816300E+08  8.0515000E+05  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.4621450E+08  8.0515000E+05  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.5426600E+08  8.0515000E+05  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.6231750E+08  8.0515000E+05  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.7036900E+08  8.0515000E+05  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.7842050E+08  8.0515000E+05  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.8647200E+08  8.0515000E+05  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.9452350E+08  8.0515000E+05  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  4.0257500E+08  8.0515000E+05  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  4.1062650E+08  8.0515000E+05  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  4.1867800E+08  8.0515000E+05  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  4.2672950E+08  8.0515000E+05  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  4.3478100E+08  8.0515000E+05  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.4283250E+08  8.0515000E+05  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.5088400E+08  8.0515000E+05  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.5893550E+08  8.0515000E+05  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.6698700E+08  8.0515000E+05  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.7503850E+08  8.0515000E+05  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.8309000E+08  8.0515000E+05  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.9114150E+08  8.0515000E+05  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.9919300E+08  8.0515000E+05  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  5.0724450E+08  8.0515000E+05  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  5.1529600E+08  8.0515000E+05  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  5.2334750E+08  8.0515000E+05  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  5.3139900E+08  8.0515000E+05  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  5.3945050E+08  8.0515000E+05  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.4750200E+08  8.0515000E+05  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.5555350E+08  8.0515000E+05  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.6360500E+08  8.0515000E+05  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.7165650E+08  8.0515000E+05  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.7970800E+08  8.0515000E+05  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.8775950E+08  8.0515000E+05  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.9581100E+08  8.0515000E+05  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  6.0386250E+08  8.0515000E+05  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  6.1191400E+08  8.0515000E+05  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  6.1996550E+08  8.0515000E+05  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  6.2801700E+08  8.0515000E+05  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  6.3606850E+08  8.0515000E+05  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  6.4412000E+08  8.0515000E+05  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  6.5217150E+08  8.0515000E+05  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.6022300E+08  8.0515000E+05  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.6827450E+08  8.0515000E+05  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.7632600E+08  8.0515000E+05  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.8437750E+08  8.0515000E+05  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.9242900E+08  8.0515000E+05  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  7.0048050E+08  8.0515000E+05  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  7.0853200E+08  8.0515000E+05  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  7.1658350E+08  8.0515000E+05  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  7.2463500E+08  8.0515000E+05  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  7.3268650E+08  8.0515000E+05  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  7.4073800E+08  8.0515000E+05  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  7.4878950E+08  8.0515000E+05  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  7.5684100E+08  8.0515000E+05  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.6489250E+08  8.0515000E+05  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.7294400E+08  8.0515000E+05  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.8099550E+08  8.0515000E+05  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.8904700E+08  8.0515000E+05  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.9709850E+08  8.0515000E+05  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  8.0515000E+08  8.0515000E+05  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  8.1320150E+08  8.0515000E+05  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  8.2125300E+08  8.0515000E+05  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  8.2930450E+08  8.0515000E+05  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  8.3735600E+08  8.0515000E+05  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  8.4540750E+08  8.0515000E+05  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  8.5345900E+08  8.0515000E+05  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  8.6151050E+08  8.0515000E+05  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  8.6956200E+08  8.0515000E+05  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.7761350E+08  8.0515000E+05  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.8566500E+08  8.0515000E+05  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.9371650E+08  8.0515000E+05  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  9.0176800E+08  8.0515000E+05  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  9.0981950E+08  8.0515000E+05  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  9.1787100E+08  8.0515000E+05  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  9.2592250E+08  8.0515000E+05  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  9.3397400E+08  8.0515000E+05  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  9.4202550E+08  8.0515000E+05  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  9.5007700E+08  8.0515000E+05  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  9.5812850E+08  8.0515000E+05  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  9.6618000E+08  8.0515000E+05  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  9.7423150E+08  8.0515000E+05  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.8228300E+08  8.0515000E+05  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.9033450E+08  8.0515000E+05  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.9838600E+08  8.0515000E+05  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  1.0064375E+09  8.0515000E+05  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  1.0144890E+09  8.0515000E+05  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  1.0225405E+09  8.0515000E+05  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  1.0305920E+09  8.0515000E+05  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  1.0386435E+09  8.0515000E+05  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  1.0466950E+09  8.0515000E+05  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  1.0547465E+09  8.0515000E+05  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  1.0627980E+09  8.0515000E+05  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  1.0708495E+09  8.0515000E+05  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  1.0789010E+09  8.0515000E+05  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  1.0869525E+09  8.0515000E+05  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0950040E+09  8.0515000E+05  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.1030555E+09  8.0515000E+05  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.1111070E+09  8.0515000E+05  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.1191585E+09  8.0515000E+05  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.1272100E+09  8.0515000E+05  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.1352615E+09  8.0515000E+05  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.1433130E+09  8.0515000E+05  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.1513645E+09  8.0515000E+05  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.1594160E+09  8.0515000E+05  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.1674675E+09  8.0515000E+05  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.1755190E+09  8.0515000E+05  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.1835705E+09  8.0515000E+05  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.1916220E+09  8.0515000E+05  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1996735E+09  8.0515000E+05  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.2077250E+09  8.0515000E+05  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    4                                                                           Line 6 : number of output p-y curves
  0.0000000E+00   17                                                            Line 7:  p-y curve depth in cemented silt, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                  Line 8( 1): y, p, for cemented c-phi
  1.2500000E-03  0.0000000E+00                                                  Line 8( 2): y, p, for cemented c-phi
  2.5000000E-03  0.0000000E+00                                                  Line 8( 3): y, p, for cemented c-phi
  3.7500000E-03  0.0000000E+00                                                  Line 8( 4): y, p, for cemented c-phi
  5.0000000E-03  0.0000000E+00                                                  Line 8( 5): y, p, for cemented c-phi
  6.2500000E-03  0.0000000E+00                                                  Line 8( 6): y, p, for cemented c-phi
  7.5000000E-03  0.0000000E+00                                                  Line 8( 7): y, p, for cemented c-phi
  8.7500000E-03  0.0000000E+00                                                  Line 8( 8): y, p, for cemented c-phi
  1.0000000E-02  0.0000000E+00                                                  Line 8( 9): y, p, for cemented c-phi
  1.1250000E-02  0.0000000E+00                                                  Line 8(10): y, p, for cemented c-phi
  1.2500000E-02  0.0000000E+00                                                  Line 8(11): y, p, for cemented c-phi
  1.3750000E-02  0.0000000E+00                                                  Line 8(12): y, p, for cemented c-phi
  1.5000000E-02  0.0000000E+00                                                  Line 8(13): y, p, for cemented c-phi
  3.3750000E-02  0.0000000E+00                                                  Line 8(14): y, p, for cemented c-phi
  3.5437500E-02  0.0000000E+00                                                  Line 8(15): y, p, for cemented c-phi
  3.7125000E-02  0.0000000E+00                                                  Line 8(16): y, p, for cemented c-phi
  3.8812500E-02  0.0000000E+00                                                  Line 8(17): y, p, for cemented c-phi
  1.0000000E+00   17                                                            Line 7:  p-y curve depth in cemented silt, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                  Line 8( 1): y, p, for cemented c-phi
  1.2500000E-03  1.1536505E+02                                                  Line 8( 2): y, p, for cemented c-phi
  2.5000000E-03  2.3073009E+02                                                  Line 8( 3): y, p, for cemented c-phi
  3.7500000E-03  3.4609514E+02                                                  Line 8( 4): y, p, for cemented c-phi
  5.0000000E-03  4.6146019E+02                                                  Line 8( 5): y, p, for cemented c-phi
  6.2500000E-03  5.7065004E+02                                                  Line 8( 6): y, p, for cemented c-phi
  7.5000000E-03  5.7150363E+02                                                  Line 8( 7): y, p, for cemented c-phi
  8.7500000E-03  5.7222633E+02                                                  Line 8( 8): y, p, for cemented c-phi
  1.0000000E-02  5.7285309E+02                                                  Line 8( 9): y, p, for cemented c-phi
  1.1250000E-02  5.7340651E+02                                                  Line 8(10): y, p, for cemented c-phi
  1.2500000E-02  5.7390201E+02                                                  Line 8(11): y, p, for cemented c-phi
  1.3750000E-02  5.7435062E+02                                                  Line 8(12): y, p, for cemented c-phi
  1.5000000E-02  5.7476047E+02                                                  Line 8(13): y, p, for cemented c-phi
  3.3750000E-02  5.8065045E+02                                                  Line 8(14): y, p, for cemented c-phi
  3.5437500E-02  5.8065045E+02                                                  Line 8(15): y, p, for cemented c-phi
  3.7125000E-02  5.8065045E+02                                                  Line 8(16): y, p, for cemented c-phi
  3.8812500E-02  5.8065045E+02                                                  Line 8(17): y, p, for cemented c-phi
  3.0000000E+00   17                                                            Line 7:  p-y curve depth in cemented silt, no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                  Line 8( 1): y, p, for cemented c-phi
  1.2500000E-03  3.4609514E+02                                                  Line 8( 2): y, p, for cemented c-phi
  2.5000000E-03  6.9219028E+02                                                  Line 8( 3): y, p, for cemented c-phi
  3.7500000E-03  1.0382854E+03                                                  Line 8( 4): y, p, for cemented c-phi
  5.0000000E-03  1.3843806E+03                                                  Line 8( 5): y, p, for cemented c-phi
  6.2500000E-03  1.7304757E+03                                                  Line 8( 6): y, p, for cemented c-phi
  7.5000000E-03  2.0765708E+03                                                  Line 8( 7): y, p, for cemented c-phi
  8.7500000E-03  2.4226660E+03                                                  Line 8( 8): y, p, for cemented c-phi
  1.0000000E-02  2.5192241E+03                                                  Line 8( 9): y, p, for cemented c-phi
  1.1250000E-02  2.4421473E+03                                                  Line 8(10): y, p, for cemented c-phi
  1.2500000E-02  2.3752002E+03                                                  Line 8(11): y, p, for cemented c-phi
  1.3750000E-02  2.3162215E+03                                                  Line 8(12): y, p, for cemented c-phi
  1.5000000E-02  2.2636579E+03                                                  Line 8(13): y, p, for cemented c-phi
  3.3750000E-02  1.5171663E+03                                                  Line 8(14): y, p, for cemented c-phi
  3.5437500E-02  1.5171663E+03                                                  Line 8(15): y, p, for cemented c-phi
  3.7125000E-02  1.5171663E+03                                                  Line 8(16): y, p, for cemented c-phi
  3.8812500E-02  1.5171663E+03                                                  Line 8(17): y, p, for cemented c-phi
  8.0000000E+00   17                                                            Line 7:  p-y curve depth in cemented silt, no. p-y points on curve no. 4
  0.0000000E+00  0.0000000E+00                                                  Line 8( 1): y, p, for cemented c-phi
  1.2500000E-03  1.6015383E+03                                                  Line 8( 2): y, p, for cemented c-phi
  2.5000000E-03  3.2030766E+03                                                  Line 8( 3): y, p, for cemented c-phi
  3.7500000E-03  4.8046149E+03                                                  Line 8( 4): y, p, for cemented c-phi
  5.0000000E-03  4.7681903E+03                                                  Line 8( 5): y, p, for cemented c-phi
  6.2500000E-03  4.4406385E+03                                                  Line 8( 6): y, p, for cemented c-phi
  7.5000000E-03  4.1897838E+03                                                  Line 8( 7): y, p, for cemented c-phi
  8.7500000E-03  3.9887776E+03                                                  Line 8( 8): y, p, for cemented c-phi
  1.0000000E-02  3.8224698E+03                                                  Line 8( 9): y, p, for cemented c-phi
  1.1250000E-02  3.6815410E+03                                                  Line 8(10): y, p, for cemented c-phi
  1.2500000E-02  3.5598845E+03                                                  Line 8(11): y, p, for cemented c-phi
  1.3750000E-02  3.4532996E+03                                                  Line 8(12): y, p, for cemented c-phi
  1.5000000E-02  3.3587842E+03                                                  Line 8(13): y, p, for cemented c-phi
  3.3750000E-02  2.0197347E+03                                                  Line 8(14): y, p, for cemented c-phi
  3.5437500E-02  2.0197347E+03                                                  Line 8(15): y, p, for cemented c-phi
  3.7125000E-02  2.0197347E+03                                                  Line 8(16): y, p, for cemented c-phi
  3.8812500E-02  2.0197347E+03                                                  Line 8(17): y, p, for cemented c-phi
    3  121    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.3269147E-03 -3.4917815E-10  3.0000000E+02 -0.0000000E+00  8.0515000E+05 Line 10(  1): nodal depth, y, M, V, p, EI
  1.0000000E-01  3.1831924E-03  3.0000000E+01  2.9853667E+02 -2.9266538E+01  8.0515000E+05 Line 10(  2): nodal depth, y, M, V, p, EI
  2.0000000E-01  3.0398427E-03  5.9707335E+01  2.9427849E+02 -5.5897137E+01  8.0515000E+05 Line 10(  3): nodal depth, y, M, V, p, EI
  3.0000000E-01  2.8972345E-03  8.8855698E+01  2.8748802E+02 -7.9912251E+01  8.0515000E+05 Line 10(  4): nodal depth, y, M, V, p, EI
  4.0000000E-01  2.7557300E-03  1.1720494E+02  2.7842512E+02 -1.0134565E+02  8.0515000E+05 Line 10(  5): nodal depth, y, M, V, p, EI
  5.0000000E-01  2.6156811E-03  1.4454072E+02  2.6734564E+02 -1.2024396E+02  8.0515000E+05 Line 10(  6): nodal depth, y, M, V, p, EI
  6.0000000E-01  2.4774274E-03  1.7067407E+02  2.5450014E+02 -1.3666605E+02  8.0515000E+05 Line 10(  7): nodal depth, y, M, V, p, EI
  7.0000000E-01  2.3412935E-03  1.9544075E+02  2.4013272E+02 -1.5068234E+02  8.0515000E+05 Line 10(  8): nodal depth, y, M, V, p, EI
  8.0000000E-01  2.2075870E-03  2.1870061E+02  2.2447991E+02 -1.6237392E+02  8.0515000E+05 Line 10(  9): nodal depth, y, M, V, p, EI
  9.0000000E-01  2.0765968E-03  2.4033673E+02  2.0776963E+02 -1.7183164E+02  8.0515000E+05 Line 10( 10): nodal depth, y, M, V, p, EI
  1.0000000E+00  1.9485915E-03  2.6025454E+02  1.9022029E+02 -1.7915514E+02  8.0515000E+05 Line 10( 11): nodal depth, y, M, V, p, EI
  1.1000000E+00  1.8238187E-03  2.7838079E+02  1.7203995E+02 -1.8445176E+02  8.0515000E+05 Line 10( 12): nodal depth, y, M, V, p, EI
  1.2000000E+00  1.7025033E-03  2.9466253E+02  1.5342559E+02 -1.8783550E+02  8.0515000E+05 Line 10( 13): nodal depth, y, M, V, p, EI
  1.3000000E+00  1.5848476E-03  3.0906591E+02  1.3456252E+02 -1.8942589E+02  8.0515000E+05 Line 10( 14): nodal depth, y, M, V, p, EI
  1.4000000E+00  1.4710306E-03  3.2157503E+02  1.1562388E+02 -1.8934690E+02  8.0515000E+05 Line 10( 15): nodal depth, y, M, V, p, EI
  1.5000000E+00  1.3612076E-03  3.3219069E+02  9.6770241E+01 -1.8772585E+02  8.0515000E+05 Line 10( 16): nodal depth, y, M, V, p, EI
  1.6000000E+00  1.2555103E-03  3.4092908E+02  7.8149335E+01 -1.8469227E+02  8.0515000E+05 Line 10( 17): nodal depth, y, M, V, p, EI
  1.7000000E+00  1.1540474E-03  3.4782055E+02  5.9895874E+01 -1.8037695E+02  8.0515000E+05 Line 10( 18): nodal depth, y, M, V, p, EI
  1.8000000E+00  1.0569045E-03  3.5290826E+02  4.2131484E+01 -1.7491084E+02  8.0515000E+05 Line 10( 19): nodal depth, y, M, V, p, EI
  1.9000000E+00  9.6414472E-04  3.5624685E+02  2.4964736E+01 -1.6842412E+02  8.0515000E+05 Line 10( 20): nodal depth, y, M, V, p, EI
  2.0000000E+00  8.7580953E-04  3.5790120E+02  8.4912641E+00 -1.6104532E+02  8.0515000E+05 Line 10( 21): nodal depth, y, M, V, p, EI
  2.1000000E+00  7.9191949E-04  3.5794510E+02 -7.2060249E+00 -1.5290046E+02  8.0515000E+05 Line 10( 22): nodal depth, y, M, V, p, EI
  2.2000000E+00  7.1247514E-04  3.5646000E+02 -2.2056659E+01 -1.4411223E+02  8.0515000E+05 Line 10( 23): nodal depth, y, M, V, p, EI
  2.3000000E+00  6.3745804E-04  3.5353377E+02 -3.6002240E+01 -1.3479938E+02  8.0515000E+05 Line 10( 24): nodal depth, y, M, V, p, EI
  2.4000000E+00  5.6683185E-04  3.4925955E+02 -4.8996009E+01 -1.2507599E+02  8.0515000E+05 Line 10( 25): nodal depth, y, M, V, p, EI
  2.5000000E+00  5.0054347E-04  3.4373457E+02 -6.1002356E+01 -1.1505097E+02  8.0515000E+05 Line 10( 26): nodal depth, y, M, V, p, EI
  2.6000000E+00  4.3852430E-04  3.3705908E+02 -7.1996282E+01 -1.0482756E+02  8.0515000E+05 Line 10( 27): nodal depth, y, M, V, p, EI
  2.7000000E+00  3.8069141E-04  3.2933531E+02 -8.1962807E+01 -9.4502936E+01  8.0515000E+05 Line 10( 28): nodal depth, y, M, V, p, EI
  2.8000000E+00  3.2694889E-04  3.2066652E+02 -9.0896348E+01 -8.4167873E+01  8.0515000E+05 Line 10( 29): nodal depth, y, M, V, p, EI
  2.9000000E+00  2.7718906E-04  3.1115604E+02 -9.8800065E+01 -7.3906483E+01  8.0515000E+05 Line 10( 30): nodal depth, y, M, V, p, EI
  3.0000000E+00  2.3129380E-04  3.0090650E+02 -1.0568519E+02 -6.3796036E+01  8.0515000E+05 Line 10( 31): nodal depth, y, M, V, p, EI
  3.1000000E+00  1.8913581E-04  2.9001900E+02 -1.1157034E+02 -5.3906845E+01  8.0515000E+05 Line 10( 32): nodal depth, y, M, V, p, EI
  3.2000000E+00  1.5057987E-04  2.7859244E+02 -1.1648079E+02 -4.4302206E+01  8.0515000E+05 Line 10( 33): nodal depth, y, M, V, p, EI
  3.3000000E+00  1.1548406E-04  2.6672285E+02 -1.2044782E+02 -3.5038415E+01  8.0515000E+05 Line 10( 34): nodal depth, y, M, V, p, EI
  3.4000000E+00  8.3700966E-05  2.5450287E+02 -1.2350798E+02 -2.6164826E+01  8.0515000E+05 Line 10( 35): nodal depth, y, M, V, p, EI
  3.5000000E+00  5.5078806E-05  2.4202125E+02 -1.2570242E+02 -1.7723971E+01  8.0515000E+05 Line 10( 36): nodal depth, y, M, V, p, EI
  3.6000000E+00  2.9462562E-05  2.2936239E+02 -1.2707621E+02 -9.7517254E+00  8.0515000E+05 Line 10( 37): nodal depth, y, M, V, p, EI
  3.7000000E+00  6.6950083E-06  2.1660601E+02 -1.2767767E+02 -2.2775153E+00  8.0515000E+05 Line 10( 38): nodal depth, y, M, V, p, EI
  3.8000000E+00 -1.3382288E-05  2.0382686E+02 -1.2755777E+02  4.6754395E+00  8.0515000E+05 Line 10( 39): nodal depth, y, M, V, p, EI
  3.9000000E+00 -3.0928046E-05  1.9109446E+02 -1.2676951E+02  1.1089847E+01  8.0515000E+05 Line 10( 40): nodal depth, y, M, V, p, EI
  4.0000000E+00 -4.6100402E-05  1.7847295E+02 -1.2536731E+02  1.6954038E+01  8.0515000E+05 Line 10( 41): nodal depth, y, M, V, p, EI
  4.1000000E+00 -5.9056116E-05  1.6602099E+02 -1.2340653E+02  2.2261642E+01  8.0515000E+05 Line 10( 42): nodal depth, y, M, V, p, EI
  4.2000000E+00 -6.9949841E-05  1.5379165E+02 -1.2094289E+02  2.7011237E+01  8.0515000E+05 Line 10( 43): nodal depth, y, M, V, p, EI
  4.3000000E+00 -7.8933467E-05  1.4183242E+02 -1.1803202E+02  3.1205999E+01  8.0515000E+05 Line 10( 44): nodal depth, y, M, V, p, EI
  4.4000000E+00 -8.6155528E-05  1.3018524E+02 -1.1472906E+02  3.4853330E+01  8.0515000E+05 Line 10( 45): nodal depth, y, M, V, p, EI
  4.5000000E+00 -9.1760682E-05  1.1888660E+02 -1.1108817E+02  3.7964493E+01  8.0515000E+05 Line 10( 46): nodal depth, y, M, V, p, EI
  4.6000000E+00 -9.5889259E-05  1.0796761E+02 -1.0716223E+02  4.0554239E+01  8.0515000E+05 Line 10( 47): nodal depth, y, M, V, p, EI
  4.7000000E+00 -9.8676873E-05  9.7454159E+01 -1.0300249E+02  4.2640442E+01  8.0515000E+05 Line 10( 48): nodal depth, y, M, V, p, EI
  4.8000000E+00 -1.0025410E-04  8.7367111E+01 -9.8658286E+01  4.4243742E+01  8.0515000E+05 Line 10( 49): nodal depth, y, M, V, p, EI
  4.9000000E+00 -1.0074623E-04  7.7722501E+01 -9.4176739E+01  4.5387194E+01  8.0515000E+05 Line 10( 50): nodal depth, y, M, V, p, EI
  5.0000000E+00 -1.0027304E-04  6.8531764E+01 -8.9602583E+01  4.6095935E+01  8.0515000E+05 Line 10( 51): nodal depth, y, M, V, p, EI
  5.1000000E+00 -9.8948678E-05  5.9801985E+01 -8.4977943E+01  4.6396864E+01  8.0515000E+05 Line 10( 52): nodal depth, y, M, V, p, EI
  5.2000000E+00 -9.6881575E-05  5.1536175E+01 -8.0342182E+01  4.6318341E+01  8.0515000E+05 Line 10( 53): nodal depth, y, M, V, p, EI
  5.3000000E+00 -9.4174391E-05  4.3733548E+01 -7.5731770E+01  4.5889904E+01  8.0515000E+05 Line 10( 54): nodal depth, y, M, V, p, EI
  5.4000000E+00 -9.0924034E-05  3.6389821E+01 -7.1180174E+01  4.5142012E+01  8.0515000E+05 Line 10( 55): nodal depth, y, M, V, p, EI
  5.5000000E+00 -8.7221714E-05  2.9497514E+01 -6.6717783E+01  4.4105806E+01  8.0515000E+05 Line 10( 56): nodal depth, y, M, V, p, EI
  5.6000000E+00 -8.3153034E-05  2.3046264E+01 -6.2371848E+01  4.2812894E+01  8.0515000E+05 Line 10( 57): nodal depth, y, M, V, p, EI
  5.7000000E+00 -7.8798118E-05  1.7023144E+01 -5.8166446E+01  4.1295160E+01  8.0515000E+05 Line 10( 58): nodal depth, y, M, V, p, EI
  5.8000000E+00 -7.4231773E-05  1.1412975E+01 -5.4122457E+01  3.9584602E+01  8.0515000E+05 Line 10( 59): nodal depth, y, M, V, p, EI
  5.9000000E+00 -6.9523679E-05  6.1986524E+00 -5.0257568E+01  3.7713186E+01  8.0515000E+05 Line 10( 60): nodal depth, y, M, V, p, EI
  6.0000000E+00 -6.4738598E-05  1.3614616E+00 -4.5273305E+01  6.1972083E+01  8.0515000E+05 Line 10( 61): nodal depth, y, M, V, p, EI
  6.1000000E+00 -5.9936607E-05 -2.8560085E+00 -3.9258123E+01  5.8331553E+01  8.0515000E+05 Line 10( 62): nodal depth, y, M, V, p, EI
  6.2000000E+00 -5.5170087E-05 -6.4901630E+00 -3.3612901E+01  5.4572885E+01  8.0515000E+05 Line 10( 63): nodal depth, y, M, V, p, EI
  6.3000000E+00 -5.0484176E-05 -9.5785887E+00 -2.8347099E+01  5.0743145E+01  8.0515000E+05 Line 10( 64): nodal depth, y, M, V, p, EI
  6.4000000E+00 -4.5917232E-05 -1.2159583E+01 -2.3465674E+01  4.6885357E+01  8.0515000E+05 Line 10( 65): nodal depth, y, M, V, p, EI
  6.5000000E+00 -4.1501310E-05 -1.4271724E+01 -1.8969484E+01  4.3038459E+01  8.0515000E+05 Line 10( 66): nodal depth, y, M, V, p, EI
  6.6000000E+00 -3.7262643E-05 -1.5953480E+01 -1.4855695E+01  3.9237303E+01  8.0515000E+05 Line 10( 67): nodal depth, y, M, V, p, EI
  6.7000000E+00 -3.3222119E-05 -1.7242863E+01 -1.1118195E+01  3.5512700E+01  8.0515000E+05 Line 10( 68): nodal depth, y, M, V, p, EI
  6.8000000E+00 -2.9395753E-05 -1.8177119E+01 -7.7479849E+00  3.1891508E+01  8.0515000E+05 Line 10( 69): nodal depth, y, M, V, p, EI
  6.9000000E+00 -2.5795147E-05 -1.8792460E+01 -4.7335719E+00  2.8396751E+01  8.0515000E+05 Line 10( 70): nodal depth, y, M, V, p, EI
  7.0000000E+00 -2.2427944E-05 -1.9123833E+01 -2.0613458E+00  2.5047770E+01  8.0515000E+05 Line 10( 71): nodal depth, y, M, V, p, EI
  7.1000000E+00 -1.9298261E-05 -1.9204729E+01  2.8406257E-01  2.1860398E+01  8.0515000E+05 Line 10( 72): nodal depth, y, M, V, p, EI
  7.2000000E+00 -1.6407101E-05 -1.9067021E+01  2.3194404E+00  1.8847159E+01  8.0515000E+05 Line 10( 73): nodal depth, y, M, V, p, EI
  7.3000000E+00 -1.3752754E-05 -1.8740841E+01  4.0626722E+00  1.6017476E+01  8.0515000E+05 Line 10( 74): nodal depth, y, M, V, p, EI
  7.4000000E+00 -1.1331169E-05 -1.8254486E+01  5.5324410E+00  1.3377901E+01  8.0515000E+05 Line 10( 75): nodal depth, y, M, V, p, EI
  7.5000000E+00 -9.1363057E-06 -1.7634352E+01  6.7479535E+00  1.0932348E+01  8.0515000E+05 Line 10( 76): nodal depth, y, M, V, p, EI
  7.6000000E+00 -7.1604620E-06 -1.6904895E+01  7.7286873E+00  8.6823280E+00  8.0515000E+05 Line 10( 77): nodal depth, y, M, V, p, EI
  7.7000000E+00 -5.3945778E-06 -1.6088615E+01  8.4941634E+00  6.6271949E+00  8.0515000E+05 Line 10( 78): nodal depth, y, M, V, p, EI
  7.8000000E+00 -3.8285150E-06 -1.5206063E+01  9.0637423E+00  4.7643813E+00  8.0515000E+05 Line 10( 79): nodal depth, y, M, V, p, EI
  7.9000000E+00 -2.4513122E-06 -1.4275867E+01  9.4564431E+00  3.0896357E+00  8.0515000E+05 Line 10( 80): nodal depth, y, M, V, p, EI
  8.0000000E+00 -1.2514163E-06 -1.3314774E+01  9.6907875E+00  1.5972516E+00  8.0515000E+05 Line 10( 81): nodal depth, y, M, V, p, EI
  8.1000000E+00 -2.1689046E-07 -1.2337709E+01  9.7846645E+00  2.8028963E-01  8.0515000E+05 Line 10( 82): nodal depth, y, M, V, p, EI
  8.2000000E+00  6.6440043E-07 -1.1357841E+01  9.7552184E+00 -8.6921120E-01  8.0515000E+05 Line 10( 83): nodal depth, y, M, V, p, EI
  8.3000000E+00  1.4046264E-06 -1.0386665E+01  9.6187563E+00 -1.8600323E+00  8.0515000E+05 Line 10( 84): nodal depth, y, M, V, p, EI
  8.4000000E+00  2.0158495E-06 -9.4340899E+00  9.3906753E+00 -2.7015870E+00  8.0515000E+05 Line 10( 85): nodal depth, y, M, V, p, EI
  8.5000000E+00  2.5099008E-06 -8.5085303E+00  9.0854087E+00 -3.4037452E+00  8.0515000E+05 Line 10( 86): nodal depth, y, M, V, p, EI
  8.6000000E+00  2.8982758E-06 -7.6170082E+00  8.7163879E+00 -3.9766715E+00  8.0515000E+05 Line 10( 87): nodal depth, y, M, V, p, EI
  8.7000000E+00  3.1920471E-06 -6.7652527E+00  8.2960204E+00 -4.4306771E+00  8.0515000E+05 Line 10( 88): nodal depth, y, M, V, p, EI
  8.8000000E+00  3.4017937E-06 -5.9578041E+00  7.8356823E+00 -4.7760867E+00  8.0515000E+05 Line 10( 89): nodal depth, y, M, V, p, EI
  8.9000000E+00  3.5375441E-06 -5.1981163E+00  7.3457220E+00 -5.0231186E+00  8.0515000E+05 Line 10( 90): nodal depth, y, M, V, p, EI
  9.0000000E+00  3.6087337E-06 -4.4886597E+00  6.8354771E+00 -5.1817792E+00  8.0515000E+05 Line 10( 91): nodal depth, y, M, V, p, EI
  9.1000000E+00  3.6241739E-06 -3.8310209E+00  6.3132996E+00 -5.2617714E+00  8.0515000E+05 Line 10( 92): nodal depth, y, M, V, p, EI
  9.2000000E+00  3.5920327E-06 -3.2259998E+00  5.7865902E+00 -5.2724159E+00  8.0515000E+05 Line 10( 93): nodal depth, y, M, V, p, EI
  9.3000000E+00  3.5198244E-06 -2.6737028E+00  5.2618402E+00 -5.2225847E+00  8.0515000E+05 Line 10( 94): nodal depth, y, M, V, p, EI
  9.4000000E+00  3.4144085E-06 -2.1736317E+00  4.7446786E+00 -5.1206476E+00  8.0515000E+05 Line 10( 95): nodal depth, y, M, V, p, EI
  9.5000000E+00  3.2819961E-06 -1.7247671E+00  4.2399247E+00 -4.9744288E+00  8.0515000E+05 Line 10( 96): nodal depth, y, M, V, p, EI
  9.6000000E+00  3.1281620E-06 -1.3256468E+00  3.7516445E+00 -4.7911749E+00  8.0515000E+05 Line 10( 97): nodal depth, y, M, V, p, EI
  9.7000000E+00  2.9578633E-06 -9.7443820E-01  3.2832092E+00 -4.5775320E+00  8.0515000E+05 Line 10( 98): nodal depth, y, M, V, p, EI
  9.8000000E+00  2.7754620E-06 -6.6900494E-01  2.8373560E+00 -4.3395322E+00  8.0515000E+05 Line 10( 99): nodal depth, y, M, V, p, EI
  9.9000000E+00  2.5847516E-06 -4.0696700E-01  2.4162500E+00 -4.0825881E+00  8.0515000E+05 Line 10(100): nodal depth, y, M, V, p, EI
  1.0000000E+01  2.3889867E-06 -1.8575494E-01  2.0215458E+00 -3.8114945E+00  8.0515000E+05 Line 10(101): nodal depth, y, M, V, p, EI
  1.0100000E+01  2.1909148E-06 -2.6578291E-03  1.6544493E+00 -3.5304365E+00  8.0515000E+05 Line 10(102): nodal depth, y, M, V, p, EI
  1.0200000E+01  1.9928098E-06  1.4513492E-01  1.3157772E+00 -3.2430046E+00  8.0515000E+05 Line 10(103): nodal depth, y, M, V, p, EI
  1.0300000E+01  1.7965074E-06  2.6049762E-01  1.0060163E+00 -2.9522136E+00  8.0515000E+05 Line 10(104): nodal depth, y, M, V, p, EI
  1.0400000E+01  1.6034403E-06  3.4633818E-01  7.2537929E-01 -2.6605272E+00  8.0515000E+05 Line 10(105): nodal depth, y, M, V, p, EI
  1.0500000E+01  1.4146748E-06  4.0557348E-01  4.7385862E-01 -2.3698862E+00  8.0515000E+05 Line 10(106): nodal depth, y, M, V, p, EI
  1.0600000E+01  1.2309466E-06  4.4110991E-01  2.5127728E-01 -2.0817407E+00  8.0515000E+05 Line 10(107): nodal depth, y, M, V, p, EI
  1.0700000E+01  1.0526970E-06  4.5582893E-01  5.7335976E-02 -1.7970854E+00  8.0515000E+05 Line 10(108): nodal depth, y, M, V, p, EI
  1.0800000E+01  8.8010874E-07  4.5257710E-01 -1.0834316E-01 -1.5164973E+00  8.0515000E+05 Line 10(109): nodal depth, y, M, V, p, EI
  1.0900000E+01  7.1314155E-07  4.3416030E-01 -2.4617689E-01 -1.2401773E+00  8.0515000E+05 Line 10(110): nodal depth, y, M, V, p, EI
  1.1000000E+01  5.5156665E-07  4.0334172E-01 -3.5658541E-01 -9.6799305E-01  8.0515000E+05 Line 10(111): nodal depth, y, M, V, p, EI
  1.1100000E+01  3.9500127E-07  3.6284322E-01 -4.3996130E-01 -6.9952466E-01  8.0515000E+05 Line 10(112): nodal depth, y, M, V, p, EI
  1.1200000E+01  2.4294242E-07  3.1534947E-01 -4.9664319E-01 -4.3411314E-01  8.0515000E+05 Line 10(113): nodal depth, y, M, V, p, EI
  1.1300000E+01  9.4800225E-08  2.6351458E-01 -5.2689438E-01 -1.7091075E-01  8.0515000E+05 Line 10(114): nodal depth, y, M, V, p, EI
  1.1400000E+01 -5.0069106E-08  2.0997059E-01 -5.3088662E-01  9.1065997E-02  8.0515000E+05 Line 10(115): nodal depth, y, M, V, p, EI
  1.1500000E+01 -1.9233059E-07  1.5733726E-01 -5.0868929E-01  3.5288059E-01  8.0515000E+05 Line 10(116): nodal depth, y, M, V, p, EI
  1.1600000E+01 -3.3263795E-07  1.0823273E-01 -4.6026436E-01  6.1561803E-01  8.0515000E+05 Line 10(117): nodal depth, y, M, V, p, EI
  1.1700000E+01 -4.7160104E-07  6.5284387E-02 -3.8546729E-01  8.8032325E-01  8.0515000E+05 Line 10(118): nodal depth, y, M, V, p, EI
  1.1800000E+01 -6.0975330E-07  3.1139274E-02 -2.8405432E-01  1.1479361E+00  8.0515000E+05 Line 10(119): nodal depth, y, M, V, p, EI
  1.1900000E+01 -7.4751881E-07  8.4735217E-03 -1.5569637E-01  1.4192230E+00  8.0515000E+05 Line 10(120): nodal depth, y, M, V, p, EI
  1.2000000E+01 -8.8517908E-07  0.0000000E+00  0.0000000E+00  1.6947043E+00  8.0515000E+05 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00 -3.3269147E-03  3.4917815E-10 -3.0000000E+02  0.0000000E+00  8.0515000E+05 Line 10(  1): nodal depth, y, M, V, p, EI
  1.0000000E-01 -3.1831924E-03 -3.0000000E+01 -2.9853667E+02  2.9266538E+01  8.0515000E+05 Line 10(  2): nodal depth, y, M, V, p, EI
  2.0000000E-01 -3.0398427E-03 -5.9707335E+01 -2.9427849E+02  5.5897137E+01  8.0515000E+05 Line 10(  3): nodal depth, y, M, V, p, EI
  3.0000000E-01 -2.8972345E-03 -8.8855698E+01 -2.8748802E+02  7.9912251E+01  8.0515000E+05 Line 10(  4): nodal depth, y, M, V, p, EI
  4.0000000E-01 -2.7557300E-03 -1.1720494E+02 -2.7842512E+02  1.0134565E+02  8.0515000E+05 Line 10(  5): nodal depth, y, M, V, p, EI
  5.0000000E-01 -2.6156811E-03 -1.4454072E+02 -2.6734564E+02  1.2024396E+02  8.0515000E+05 Line 10(  6): nodal depth, y, M, V, p, EI
  6.0000000E-01 -2.4774274E-03 -1.7067407E+02 -2.5450014E+02  1.3666605E+02  8.0515000E+05 Line 10(  7): nodal depth, y, M, V, p, EI
  7.0000000E-01 -2.3412935E-03 -1.9544075E+02 -2.4013272E+02  1.5068234E+02  8.0515000E+05 Line 10(  8): nodal depth, y, M, V, p, EI
  8.0000000E-01 -2.2075870E-03 -2.1870061E+02 -2.2447991E+02  1.6237392E+02  8.0515000E+05 Line 10(  9): nodal depth, y, M, V, p, EI
  9.0000000E-01 -2.0765968E-03 -2.4033673E+02 -2.0776963E+02  1.7183164E+02  8.0515000E+05 Line 10( 10): nodal depth, y, M, V, p, EI
  1.0000000E+00 -1.9485915E-03 -2.6025454E+02 -1.9022029E+02  1.7915514E+02  8.0515000E+05 Line 10( 11): nodal depth, y, M, V, p, EI
  1.1000000E+00 -1.8238187E-03 -2.7838079E+02 -1.7203995E+02  1.8445176E+02  8.0515000E+05 Line 10( 12): nodal depth, y, M, V, p, EI
  1.2000000E+00 -1.7025033E-03 -2.9466253E+02 -1.5342559E+02  1.8783550E+02  8.0515000E+05 Line 10( 13): nodal depth, y, M, V, p, EI
  1.3000000E+00 -1.5848476E-03 -3.0906591E+02 -1.3456252E+02  1.8942589E+02  8.0515000E+05 Line 10( 14): nodal depth, y, M, V, p, EI
  1.4000000E+00 -1.4710306E-03 -3.2157503E+02 -1.1562388E+02  1.8934690E+02  8.0515000E+05 Line 10( 15): nodal depth, y, M, V, p, EI
  1.5000000E+00 -1.3612076E-03 -3.3219069E+02 -9.6770241E+01  1.8772585E+02  8.0515000E+05 Line 10( 16): nodal depth, y, M, V, p, EI
  1.6000000E+00 -1.2555103E-03 -3.4092908E+02 -7.8149335E+01  1.8469227E+02  8.0515000E+05 Line 10( 17): nodal depth, y, M, V, p, EI
  1.7000000E+00 -1.1540474E-03 -3.4782055E+02 -5.9895874E+01  1.8037695E+02  8.0515000E+05 Line 10( 18): nodal depth, y, M, V, p, EI
  1.8000000E+00 -1.0569045E-03 -3.5290826E+02 -4.2131484E+01  1.7491084E+02  8.0515000E+05 Line 10( 19): nodal depth, y, M, V, p, EI
  1.9000000E+00 -9.6414472E-04 -3.5624685E+02 -2.4964736E+01  1.6842412E+02  8.0515000E+05 Line 10( 20): nodal depth, y, M, V, p, EI
  2.0000000E+00 -8.7580953E-04 -3.5790120E+02 -8.4912641E+00  1.6104532E+02  8.0515000E+05 Line 10( 21): nodal depth, y, M, V, p, EI
  2.1000000E+00 -7.9191949E-04 -3.5794510E+02  7.2060249E+00  1.5290046E+02  8.0515000E+05 Line 10( 22): nodal depth, y, M, V, p, EI
  2.2000000E+00 -7.1247514E-04 -3.5646000E+02  2.2056659E+01  1.4411223E+02  8.0515000E+05 Line 10( 23): nodal depth, y, M, V, p, EI
  2.3000000E+00 -6.3745804E-04 -3.5353377E+02  3.6002240E+01  1.3479938E+02  8.0515000E+05 Line 10( 24): nodal depth, y, M, V, p, EI
  2.4000000E+00 -5.6683185E-04 -3.4925955E+02  4.8996009E+01  1.2507599E+02  8.0515000E+05 Line 10( 25): nodal depth, y, M, V, p, EI
  2.5000000E+00 -5.0054347E-04 -3.4373457E+02  6.1002356E+01  1.1505097E+02  8.0515000E+05 Line 10( 26): nodal depth, y, M, V, p, EI
  2.6000000E+00 -4.3852430E-04 -3.3705908E+02  7.1996282E+01  1.0482756E+02  8.0515000E+05 Line 10( 27): nodal depth, y, M, V, p, EI
  2.7000000E+00 -3.8069141E-04 -3.2933531E+02  8.1962807E+01  9.4502936E+01  8.0515000E+05 Line 10( 28): nodal depth, y, M, V, p, EI
  2.8000000E+00 -3.2694889E-04 -3.2066652E+02  9.0896348E+01  8.4167873E+01  8.0515000E+05 Line 10( 29): nodal depth, y, M, V, p, EI
  2.9000000E+00 -2.7718906E-04 -3.1115604E+02  9.8800065E+01  7.3906483E+01  8.0515000E+05 Line 10( 30): nodal depth, y, M, V, p, EI
  3.0000000E+00 -2.3129380E-04 -3.0090650E+02  1.0568519E+02  6.3796036E+01  8.0515000E+05 Line 10( 31): nodal depth, y, M, V, p, EI
  3.1000000E+00 -1.8913581E-04 -2.9001900E+02  1.1157034E+02  5.3906845E+01  8.0515000E+05 Line 10( 32): nodal depth, y, M, V, p, EI
  3.2000000E+00 -1.5057987E-04 -2.7859244E+02  1.1648079E+02  4.4302206E+01  8.0515000E+05 Line 10( 33): nodal depth, y, M, V, p, EI
  3.3000000E+00 -1.1548406E-04 -2.6672285E+02  1.2044782E+02  3.5038415E+01  8.0515000E+05 Line 10( 34): nodal depth, y, M, V, p, EI
  3.4000000E+00 -8.3700966E-05 -2.5450287E+02  1.2350798E+02  2.6164826E+01  8.0515000E+05 Line 10( 35): nodal depth, y, M, V, p, EI
  3.5000000E+00 -5.5078806E-05 -2.4202125E+02  1.2570242E+02  1.7723971E+01  8.0515000E+05 Line 10( 36): nodal depth, y, M, V, p, EI
  3.6000000E+00 -2.9462562E-05 -2.2936239E+02  1.2707621E+02  9.7517254E+00  8.0515000E+05 Line 10( 37): nodal depth, y, M, V, p, EI
  3.7000000E+00 -6.6950083E-06 -2.1660601E+02  1.2767767E+02  2.2775153E+00  8.0515000E+05 Line 10( 38): nodal depth, y, M, V, p, EI
  3.8000000E+00  1.3382288E-05 -2.0382686E+02  1.2755777E+02 -4.6754395E+00  8.0515000E+05 Line 10( 39): nodal depth, y, M, V, p, EI
  3.9000000E+00  3.0928046E-05 -1.9109446E+02  1.2676951E+02 -1.1089847E+01  8.0515000E+05 Line 10( 40): nodal depth, y, M, V, p, EI
  4.0000000E+00  4.6100402E-05 -1.7847295E+02  1.2536731E+02 -1.6954038E+01  8.0515000E+05 Line 10( 41): nodal depth, y, M, V, p, EI
  4.1000000E+00  5.9056116E-05 -1.6602099E+02  1.2340653E+02 -2.2261642E+01  8.0515000E+05 Line 10( 42): nodal depth, y, M, V, p, EI
  4.2000000E+00  6.9949841E-05 -1.5379165E+02  1.2094289E+02 -2.7011237E+01  8.0515000E+05 Line 10( 43): nodal depth, y, M, V, p, EI
  4.3000000E+00  7.8933467E-05 -1.4183242E+02  1.1803202E+02 -3.1205999E+01  8.0515000E+05 Line 10( 44): nodal depth, y, M, V, p, EI
  4.4000000E+00  8.6155528E-05 -1.3018524E+02  1.1472906E+02 -3.4853330E+01  8.0515000E+05 Line 10( 45): nodal depth, y, M, V, p, EI
  4.5000000E+00  9.1760682E-05 -1.1888660E+02  1.1108817E+02 -3.7964493E+01  8.0515000E+05 Line 10( 46): nodal depth, y, M, V, p, EI
  4.6000000E+00  9.5889259E-05 -1.0796761E+02  1.0716223E+02 -4.0554239E+01  8.0515000E+05 Line 10( 47): nodal depth, y, M, V, p, EI
  4.7000000E+00  9.8676873E-05 -9.7454159E+01  1.0300249E+02 -4.2640442E+01  8.0515000E+05 Line 10( 48): nodal depth, y, M, V, p, EI
  4.8000000E+00  1.0025410E-04 -8.7367111E+01  9.8658286E+01 -4.4243742E+01  8.0515000E+05 Line 10( 49): nodal depth, y, M, V, p, EI
  4.9000000E+00  1.0074623E-04 -7.7722501E+01  9.4176739E+01 -4.5387194E+01  8.0515000E+05 Line 10( 50): nodal depth, y, M, V, p, EI
  5.0000000E+00  1.0027304E-04 -6.8531764E+01  8.9602583E+01 -4.6095935E+01  8.0515000E+05 Line 10( 51): nodal depth, y, M, V, p, EI
  5.1000000E+00  9.8948678E-05 -5.9801985E+01  8.4977943E+01 -4.6396864E+01  8.0515000E+05 Line 10( 52): nodal depth, y, M, V, p, EI
  5.2000000E+00  9.6881575E-05 -5.1536175E+01  8.0342182E+01 -4.6318341E+01  8.0515000E+05 Line 10( 53): nodal depth, y, M, V, p, EI
  5.3000000E+00  9.4174391E-05 -4.3733548E+01  7.5731770E+01 -4.5889904E+01  8.0515000E+05 Line 10( 54): nodal depth, y, M, V, p, EI
  5.4000000E+00  9.0924034E-05 -3.6389821E+01  7.1180174E+01 -4.5142012E+01  8.0515000E+05 Line 10( 55): nodal depth, y, M, V, p, EI
  5.5000000E+00  8.7221714E-05 -2.9497514E+01  6.6717783E+01 -4.4105806E+01  8.0515000E+05 Line 10( 56): nodal depth, y, M, V, p, EI
  5.6000000E+00  8.3153034E-05 -2.3046264E+01  6.2371848E+01 -4.2812894E+01  8.0515000E+05 Line 10( 57): nodal depth, y, M, V, p, EI
  5.7000000E+00  7.8798118E-05 -1.7023144E+01  5.8166446E+01 -4.1295160E+01  8.0515000E+05 Line 10( 58): nodal depth, y, M, V, p, EI
  5.8000000E+00  7.4231773E-05 -1.1412975E+01  5.4122457E+01 -3.9584602E+01  8.0515000E+05 Line 10( 59): nodal depth, y, M, V, p, EI
  5.9000000E+00  6.9523679E-05 -6.1986524E+00  5.0257568E+01 -3.7713186E+01  8.0515000E+05 Line 10( 60): nodal depth, y, M, V, p, EI
  6.0000000E+00  6.4738598E-05 -1.3614616E+00  4.5273305E+01 -6.1972083E+01  8.0515000E+05 Line 10( 61): nodal depth, y, M, V, p, EI
  6.1000000E+00  5.9936607E-05  2.8560085E+00  3.9258123E+01 -5.8331553E+01  8.0515000E+05 Line 10( 62): nodal depth, y, M, V, p, EI
  6.2000000E+00  5.5170087E-05  6.4901630E+00  3.3612901E+01 -5.4572885E+01  8.0515000E+05 Line 10( 63): nodal depth, y, M, V, p, EI
  6.3000000E+00  5.0484176E-05  9.5785887E+00  2.8347099E+01 -5.0743145E+01  8.0515000E+05 Line 10( 64): nodal depth, y, M, V, p, EI
  6.4000000E+00  4.5917232E-05  1.2159583E+01  2.3465674E+01 -4.6885357E+01  8.0515000E+05 Line 10( 65): nodal depth, y, M, V, p, EI
  6.5000000E+00  4.1501310E-05  1.4271724E+01  1.8969484E+01 -4.3038459E+01  8.0515000E+05 Line 10( 66): nodal depth, y, M, V, p, EI
  6.6000000E+00  3.7262643E-05  1.5953480E+01  1.4855695E+01 -3.9237303E+01  8.0515000E+05 Line 10( 67): nodal depth, y, M, V, p, EI
  6.7000000E+00  3.3222119E-05  1.7242863E+01  1.1118195E+01 -3.5512700E+01  8.0515000E+05 Line 10( 68): nodal depth, y, M, V, p, EI
  6.8000000E+00  2.9395753E-05  1.8177119E+01  7.7479849E+00 -3.1891508E+01  8.0515000E+05 Line 10( 69): nodal depth, y, M, V, p, EI
  6.9000000E+00  2.5795147E-05  1.8792460E+01  4.7335719E+00 -2.8396751E+01  8.0515000E+05 Line 10( 70): nodal depth, y, M, V, p, EI
  7.0000000E+00  2.2427944E-05  1.9123833E+01  2.0613458E+00 -2.5047770E+01  8.0515000E+05 Line 10( 71): nodal depth, y, M, V, p, EI
  7.1000000E+00  1.9298261E-05  1.9204729E+01 -2.8406257E-01 -2.1860398E+01  8.0515000E+05 Line 10( 72): nodal depth, y, M, V, p, EI
  7.2000000E+00  1.6407101E-05  1.9067021E+01 -2.3194404E+00 -1.8847159E+01  8.0515000E+05 Line 10( 73): nodal depth, y, M, V, p, EI
  7.3000000E+00  1.3752754E-05  1.8740841E+01 -4.0626722E+00 -1.6017476E+01  8.0515000E+05 Line 10( 74): nodal depth, y, M, V, p, EI
  7.4000000E+00  1.1331169E-05  1.8254486E+01 -5.5324410E+00 -1.3377901E+01  8.0515000E+05 Line 10( 75): nodal depth, y, M, V, p, EI
  7.5000000E+00  9.1363057E-06  1.7634352E+01 -6.7479535E+00 -1.0932348E+01  8.0515000E+05 Line 10( 76): nodal depth, y, M, V, p, EI
  7.6000000E+00  7.1604620E-06  1.6904895E+01 -7.7286873E+00 -8.6823280E+00  8.0515000E+05 Line 10( 77): nodal depth, y, M, V, p, EI
  7.7000000E+00  5.3945778E-06  1.6088615E+01 -8.4941634E+00 -6.6271949E+00  8.0515000E+05 Line 10( 78): nodal depth, y, M, V, p, EI
  7.8000000E+00  3.8285150E-06  1.5206063E+01 -9.0637423E+00 -4.7643813E+00  8.0515000E+05 Line 10( 79): nodal depth, y, M, V, p, EI
  7.9000000E+00  2.4513122E-06  1.4275867E+01 -9.4564431E+00 -3.0896357E+00  8.0515000E+05 Line 10( 80): nodal depth, y, M, V, p, EI
  8.0000000E+00  1.2514163E-06  1.3314774E+01 -9.6907875E+00 -1.5972516E+00  8.0515000E+05 Line 10( 81): nodal depth, y, M, V, p, EI
  8.1000000E+00  2.1689046E-07  1.2337709E+01 -9.7846645E+00 -2.8028963E-01  8.0515000E+05 Line 10( 82): nodal depth, y, M, V, p, EI
  8.2000000E+00 -6.6440043E-07  1.1357841E+01 -9.7552184E+00  8.6921120E-01  8.0515000E+05 Line 10( 83): nodal depth, y, M, V, p, EI
  8.3000000E+00 -1.4046264E-06  1.0386665E+01 -9.6187563E+00  1.8600323E+00  8.0515000E+05 Line 10( 84): nodal depth, y, M, V, p, EI
  8.4000000E+00 -2.0158495E-06  9.4340899E+00 -9.3906753E+00  2.7015870E+00  8.0515000E+05 Line 10( 85): nodal depth, y, M, V, p, EI
  8.5000000E+00 -2.5099008E-06  8.5085303E+00 -9.0854087E+00  3.4037452E+00  8.0515000E+05 Line 10( 86): nodal depth, y, M, V, p, EI
  8.6000000E+00 -2.8982758E-06  7.6170082E+00 -8.7163879E+00  3.9766715E+00  8.0515000E+05 Line 10( 87): nodal depth, y, M, V, p, EI
  8.7000000E+00 -3.1920471E-06  6.7652527E+00 -8.2960204E+00  4.4306771E+00  8.0515000E+05 Line 10( 88): nodal depth, y, M, V, p, EI
  8.8000000E+00 -3.4017937E-06  5.9578041E+00 -7.8356823E+00  4.7760867E+00  8.0515000E+05 Line 10( 89): nodal depth, y, M, V, p, EI
  8.9000000E+00 -3.5375441E-06  5.1981163E+00 -7.3457220E+00  5.0231186E+00  8.0515000E+05 Line 10( 90): nodal depth, y, M, V, p, EI
  9.0000000E+00 -3.6087337E-06  4.4886597E+00 -6.8354771E+00  5.1817792E+00  8.0515000E+05 Line 10( 91): nodal depth, y, M, V, p, EI
  9.1000000E+00 -3.6241739E-06  3.8310209E+00 -6.3132996E+00  5.2617714E+00  8.0515000E+05 Line 10( 92): nodal depth, y, M, V, p, EI
  9.2000000E+00 -3.5920327E-06  3.2259998E+00 -5.7865902E+00  5.2724159E+00  8.0515000E+05 Line 10( 93): nodal depth, y, M, V, p, EI
  9.3000000E+00 -3.5198244E-06  2.6737028E+00 -5.2618402E+00  5.2225847E+00  8.0515000E+05 Line 10( 94): nodal depth, y, M, V, p, EI
  9.4000000E+00 -3.4144085E-06  2.1736317E+00 -4.7446786E+00  5.1206476E+00  8.0515000E+05 Line 10( 95): nodal depth, y, M, V, p, EI
  9.5000000E+00 -3.2819961E-06  1.7247671E+00 -4.2399247E+00  4.9744288E+00  8.0515000E+05 Line 10( 96): nodal depth, y, M, V, p, EI
  9.6000000E+00 -3.1281620E-06  1.3256468E+00 -3.7516445E+00  4.7911749E+00  8.0515000E+05 Line 10( 97): nodal depth, y, M, V, p, EI
  9.7000000E+00 -2.9578633E-06  9.7443820E-01 -3.2832092E+00  4.5775320E+00  8.0515000E+05 Line 10( 98): nodal depth, y, M, V, p, EI
  9.8000000E+00 -2.7754620E-06  6.6900494E-01 -2.8373560E+00  4.3395322E+00  8.0515000E+05 Line 10( 99): nodal depth, y, M, V, p, EI
  9.9000000E+00 -2.5847516E-06  4.0696700E-01 -2.4162500E+00  4.0825881E+00  8.0515000E+05 Line 10(100): nodal depth, y, M, V, p, EI
  1.0000000E+01 -2.3889867E-06  1.8575494E-01 -2.0215458E+00  3.8114945E+00  8.0515000E+05 Line 10(101): nodal depth, y, M, V, p, EI
  1.0100000E+01 -2.1909148E-06  2.6578291E-03 -1.6544493E+00  3.5304365E+00  8.0515000E+05 Line 10(102): nodal depth, y, M, V, p, EI
  1.0200000E+01 -1.9928098E-06 -1.4513492E-01 -1.3157772E+00  3.2430046E+00  8.0515000E+05 Line 10(103): nodal depth, y, M, V, p, EI
  1.0300000E+01 -1.7965074E-06 -2.6049762E-01 -1.0060163E+00  2.9522136E+00  8.0515000E+05 Line 10(104): nodal depth, y, M, V, p, EI
  1.0400000E+01 -1.6034403E-06 -3.4633818E-01 -7.2537929E-01  2.6605272E+00  8.0515000E+05 Line 10(105): nodal depth, y, M, V, p, EI
  1.0500000E+01 -1.4146748E-06 -4.0557348E-01 -4.7385862E-01  2.3698862E+00  8.0515000E+05 Line 10(106): nodal depth, y, M, V, p, EI
  1.0600000E+01 -1.2309466E-06 -4.4110991E-01 -2.5127728E-01  2.0817407E+00  8.0515000E+05 Line 10(107): nodal depth, y, M, V, p, EI
  1.0700000E+01 -1.0526970E-06 -4.5582893E-01 -5.7335976E-02  1.7970854E+00  8.0515000E+05 Line 10(108): nodal depth, y, M, V, p, EI
  1.0800000E+01 -8.8010874E-07 -4.5257710E-01  1.0834316E-01  1.5164973E+00  8.0515000E+05 Line 10(109): nodal depth, y, M, V, p, EI
  1.0900000E+01 -7.1314155E-07 -4.3416030E-01  2.4617689E-01  1.2401773E+00  8.0515000E+05 Line 10(110): nodal depth, y, M, V, p, EI
  1.1000000E+01 -5.5156665E-07 -4.0334172E-01  3.5658541E-01  9.6799305E-01  8.0515000E+05 Line 10(111): nodal depth, y, M, V, p, EI
  1.1100000E+01 -3.9500127E-07 -3.6284322E-01  4.3996130E-01  6.9952466E-01  8.0515000E+05 Line 10(112): nodal depth, y, M, V, p, EI
  1.1200000E+01 -2.4294242E-07 -3.1534947E-01  4.9664319E-01  4.3411314E-01  8.0515000E+05 Line 10(113): nodal depth, y, M, V, p, EI
  1.1300000E+01 -9.4800225E-08 -2.6351458E-01  5.2689438E-01  1.7091075E-01  8.0515000E+05 Line 10(114): nodal depth, y, M, V, p, EI
  1.1400000E+01  5.0069106E-08 -2.0997059E-01  5.3088662E-01 -9.1065997E-02  8.0515000E+05 Line 10(115): nodal depth, y, M, V, p, EI
  1.1500000E+01  1.9233059E-07 -1.5733726E-01  5.0868929E-01 -3.5288059E-01  8.0515000E+05 Line 10(116): nodal depth, y, M, V, p, EI
  1.1600000E+01  3.3263795E-07 -1.0823273E-01  4.6026436E-01 -6.1561803E-01  8.0515000E+05 Line 10(117): nodal depth, y, M, V, p, EI
  1.1700000E+01  4.7160104E-07 -6.5284387E-02  3.8546729E-01 -8.8032325E-01  8.0515000E+05 Line 10(118): nodal depth, y, M, V, p, EI
  1.1800000E+01  6.0975330E-07 -3.1139274E-02  2.8405432E-01 -1.1479361E+00  8.0515000E+05 Line 10(119): nodal depth, y, M, V, p, EI
  1.1900000E+01  7.4751881E-07 -8.4735217E-03  1.5569637E-01 -1.4192230E+00  8.0515000E+05 Line 10(120): nodal depth, y, M, V, p, EI
  1.2000000E+01  8.8517908E-07  0.0000000E+00  0.0000000E+00 -1.6947043E+00  8.0515000E+05 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  1): nodal depth, y, M, V, p, EI
  1.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  2): nodal depth, y, M, V, p, EI
  2.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  3): nodal depth, y, M, V, p, EI
  3.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  4): nodal depth, y, M, V, p, EI
  4.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  5): nodal depth, y, M, V, p, EI
  5.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  6): nodal depth, y, M, V, p, EI
  6.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  7): nodal depth, y, M, V, p, EI
  7.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  8): nodal depth, y, M, V, p, EI
  8.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(  9): nodal depth, y, M, V, p, EI
  9.0000000E-01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 10): nodal depth, y, M, V, p, EI
  1.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 11): nodal depth, y, M, V, p, EI
  1.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 12): nodal depth, y, M, V, p, EI
  1.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 13): nodal depth, y, M, V, p, EI
  1.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 14): nodal depth, y, M, V, p, EI
  1.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 15): nodal depth, y, M, V, p, EI
  1.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 16): nodal depth, y, M, V, p, EI
  1.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 17): nodal depth, y, M, V, p, EI
  1.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 18): nodal depth, y, M, V, p, EI
  1.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 19): nodal depth, y, M, V, p, EI
  1.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 20): nodal depth, y, M, V, p, EI
  2.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 21): nodal depth, y, M, V, p, EI
  2.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 22): nodal depth, y, M, V, p, EI
  2.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 23): nodal depth, y, M, V, p, EI
  2.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 24): nodal depth, y, M, V, p, EI
  2.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 25): nodal depth, y, M, V, p, EI
  2.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 26): nodal depth, y, M, V, p, EI
  2.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 27): nodal depth, y, M, V, p, EI
  2.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 28): nodal depth, y, M, V, p, EI
  2.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 29): nodal depth, y, M, V, p, EI
  2.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 30): nodal depth, y, M, V, p, EI
  3.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 31): nodal depth, y, M, V, p, EI
  3.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 32): nodal depth, y, M, V, p, EI
  3.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 33): nodal depth, y, M, V, p, EI
  3.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 34): nodal depth, y, M, V, p, EI
  3.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 35): nodal depth, y, M, V, p, EI
  3.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 36): nodal depth, y, M, V, p, EI
  3.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 37): nodal depth, y, M, V, p, EI
  3.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 38): nodal depth, y, M, V, p, EI
  3.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 39): nodal depth, y, M, V, p, EI
  3.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 40): nodal depth, y, M, V, p, EI
  4.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 41): nodal depth, y, M, V, p, EI
  4.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 42): nodal depth, y, M, V, p, EI
  4.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 43): nodal depth, y, M, V, p, EI
  4.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 44): nodal depth, y, M, V, p, EI
  4.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 45): nodal depth, y, M, V, p, EI
  4.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 46): nodal depth, y, M, V, p, EI
  4.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 47): nodal depth, y, M, V, p, EI
  4.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 48): nodal depth, y, M, V, p, EI
  4.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 49): nodal depth, y, M, V, p, EI
  4.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 50): nodal depth, y, M, V, p, EI
  5.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 51): nodal depth, y, M, V, p, EI
  5.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 52): nodal depth, y, M, V, p, EI
  5.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 53): nodal depth, y, M, V, p, EI
  5.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 54): nodal depth, y, M, V, p, EI
  5.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 55): nodal depth, y, M, V, p, EI
  5.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 56): nodal depth, y, M, V, p, EI
  5.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 57): nodal depth, y, M, V, p, EI
  5.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 58): nodal depth, y, M, V, p, EI
  5.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 59): nodal depth, y, M, V, p, EI
  5.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 60): nodal depth, y, M, V, p, EI
  6.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 61): nodal depth, y, M, V, p, EI
  6.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 62): nodal depth, y, M, V, p, EI
  6.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 63): nodal depth, y, M, V, p, EI
  6.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 64): nodal depth, y, M, V, p, EI
  6.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 65): nodal depth, y, M, V, p, EI
  6.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 66): nodal depth, y, M, V, p, EI
  6.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 67): nodal depth, y, M, V, p, EI
  6.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 68): nodal depth, y, M, V, p, EI
  6.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 69): nodal depth, y, M, V, p, EI
  6.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 70): nodal depth, y, M, V, p, EI
  7.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 71): nodal depth, y, M, V, p, EI
  7.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 72): nodal depth, y, M, V, p, EI
  7.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 73): nodal depth, y, M, V, p, EI
  7.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 74): nodal depth, y, M, V, p, EI
  7.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 75): nodal depth, y, M, V, p, EI
  7.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 76): nodal depth, y, M, V, p, EI
  7.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 77): nodal depth, y, M, V, p, EI
  7.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 78): nodal depth, y, M, V, p, EI
  7.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 79): nodal depth, y, M, V, p, EI
  7.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 80): nodal depth, y, M, V, p, EI
  8.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 81): nodal depth, y, M, V, p, EI
  8.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 82): nodal depth, y, M, V, p, EI
  8.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 83): nodal depth, y, M, V, p, EI
  8.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 84): nodal depth, y, M, V, p, EI
  8.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 85): nodal depth, y, M, V, p, EI
  8.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 86): nodal depth, y, M, V, p, EI
  8.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 87): nodal depth, y, M, V, p, EI
  8.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 88): nodal depth, y, M, V, p, EI
  8.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 89): nodal depth, y, M, V, p, EI
  8.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 90): nodal depth, y, M, V, p, EI
  9.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 91): nodal depth, y, M, V, p, EI
  9.1000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 92): nodal depth, y, M, V, p, EI
  9.2000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 93): nodal depth, y, M, V, p, EI
  9.3000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 94): nodal depth, y, M, V, p, EI
  9.4000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 95): nodal depth, y, M, V, p, EI
  9.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 96): nodal depth, y, M, V, p, EI
  9.6000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 97): nodal depth, y, M, V, p, EI
  9.7000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 98): nodal depth, y, M, V, p, EI
  9.8000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10( 99): nodal depth, y, M, V, p, EI
  9.9000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(100): nodal depth, y, M, V, p, EI
  1.0000000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(101): nodal depth, y, M, V, p, EI
  1.0100000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(102): nodal depth, y, M, V, p, EI
  1.0200000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(103): nodal depth, y, M, V, p, EI
  1.0300000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(104): nodal depth, y, M, V, p, EI
  1.0400000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(105): nodal depth, y, M, V, p, EI
  1.0500000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(106): nodal depth, y, M, V, p, EI
  1.0600000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(107): nodal depth, y, M, V, p, EI
  1.0700000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(108): nodal depth, y, M, V, p, EI
  1.0800000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(109): nodal depth, y, M, V, p, EI
  1.0900000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(110): nodal depth, y, M, V, p, EI
  1.1000000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(111): nodal depth, y, M, V, p, EI
  1.1100000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(112): nodal depth, y, M, V, p, EI
  1.1200000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(113): nodal depth, y, M, V, p, EI
  1.1300000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(114): nodal depth, y, M, V, p, EI
  1.1400000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(115): nodal depth, y, M, V, p, EI
  1.1500000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(116): nodal depth, y, M, V, p, EI
  1.1600000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(117): nodal depth, y, M, V, p, EI
  1.1700000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(118): nodal depth, y, M, V, p, EI
  1.1800000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(119): nodal depth, y, M, V, p, EI
  1.1900000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(120): nodal depth, y, M, V, p, EI
  1.2000000E+01  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.0000000E+00  8.0515000E+05 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 3
  3.0000000E+02  3.3269147E-03  3.5794510E+02  3.0000000E+02 -1.4372233E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
 -3.0000000E+02 -3.3269147E-03 -3.5794510E+02 -3.0000000E+02  1.4372233E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
