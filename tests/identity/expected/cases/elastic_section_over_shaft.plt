    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    2                                                                           Line 2 : Total number of sections
    2                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  4.4521920E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  2.9681280E+09  2.9681280E+08  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  5.9362560E+09  2.9681280E+08  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  8.9043840E+09  2.9681280E+08  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  1.1872512E+10  2.9681280E+08  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  1.4840640E+10  2.9681280E+08  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  1.7808768E+10  2.9681280E+08  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  2.0776896E+10  2.9681280E+08  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  2.3745024E+10  2.9681280E+08  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  2.6713152E+10  2.9681280E+08  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  2.9681280E+10  2.9681280E+08  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  3.2649408E+10  2.9681280E+08  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  3.5617536E+10  2.9681280E+08  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  3.8585664E+10  2.9681280E+08  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  4.1553792E+10  2.9681280E+08  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  4.4521920E+10  2.9681280E+08  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  4.7490048E+10  2.9681280E+08  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  5.0458176E+10  2.9681280E+08  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  5.3426304E+10  2.9681280E+08  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  5.6394432E+10  2.9681280E+08  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  5.9362560E+10  2.9681280E+08  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  6.2330688E+10  2.9681280E+08  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  6.5298816E+10  2.9681280E+08  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  6.8266944E+10  2.9681280E+08  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  7.1235072E+10  2.9681280E+08  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  7.4203200E+10  2.9681280E+08  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  7.7171328E+10  2.9681280E+08  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  8.0139456E+10  2.9681280E+08  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  8.3107584E+10  2.9681280E+08  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  8.6075712E+10  2.9681280E+08  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  8.9043840E+10  2.9681280E+08  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  9.2011968E+10  2.9681280E+08  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  9.4980096E+10  2.9681280E+08  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  9.7948224E+10  2.9681280E+08  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  1.0091635E+11  2.9681280E+08  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  1.0388448E+11  2.9681280E+08  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  1.0685261E+11  2.9681280E+08  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  1.0982074E+11  2.9681280E+08  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  1.1278886E+11  2.9681280E+08  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  1.1575699E+11  2.9681280E+08  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  1.1872512E+11  2.9681280E+08  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  1.2169325E+11  2.9681280E+08  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  1.2466138E+11  2.9681280E+08  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  1.2762950E+11  2.9681280E+08  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  1.3059763E+11  2.9681280E+08  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  1.3356576E+11  2.9681280E+08  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  1.3653389E+11  2.9681280E+08  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  1.3950202E+11  2.9681280E+08  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  1.4247014E+11  2.9681280E+08  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  1.4543827E+11  2.9681280E+08  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  1.4840640E+11  2.9681280E+08  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  1.5137453E+11  2.9681280E+08  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  1.5434266E+11  2.9681280E+08  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  1.5731078E+11  2.9681280E+08  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  1.6027891E+11  2.9681280E+08  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  1.6324704E+11  2.9681280E+08  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  1.6621517E+11  2.9681280E+08  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  1.6918330E+11  2.9681280E+08  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  1.7215142E+11  2.9681280E+08  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  1.7511955E+11  2.9681280E+08  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  1.7808768E+11  2.9681280E+08  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  1.8105581E+11  2.9681280E+08  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  1.8402394E+11  2.9681280E+08  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  1.8699206E+11  2.9681280E+08  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  1.8996019E+11  2.9681280E+08  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  1.9292832E+11  2.9681280E+08  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  1.9589645E+11  2.9681280E+08  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  1.9886458E+11  2.9681280E+08  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  2.0183270E+11  2.9681280E+08  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  2.0480083E+11  2.9681280E+08  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  2.0776896E+11  2.9681280E+08  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  2.1073709E+11  2.9681280E+08  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  2.1370522E+11  2.9681280E+08  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  2.1667334E+11  2.9681280E+08  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  2.1964147E+11  2.9681280E+08  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  2.2260960E+11  2.9681280E+08  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  2.2557773E+11  2.9681280E+08  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  2.2854586E+11  2.9681280E+08  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  2.3151398E+11  2.9681280E+08  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  2.3448211E+11  2.9681280E+08  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  2.3745024E+11  2.9681280E+08  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  2.4041837E+11  2.9681280E+08  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  2.4338650E+11  2.9681280E+08  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  2.4635462E+11  2.9681280E+08  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  2.4932275E+11  2.9681280E+08  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  2.5229088E+11  2.9681280E+08  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  2.5525901E+11  2.9681280E+08  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  2.5822714E+11  2.9681280E+08  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  2.6119526E+11  2.9681280E+08  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  2.6416339E+11  2.9681280E+08  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  2.6713152E+11  2.9681280E+08  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  2.7009965E+11  2.9681280E+08  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  2.7306778E+11  2.9681280E+08  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  2.7603590E+11  2.9681280E+08  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  2.7900403E+11  2.9681280E+08  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  2.8197216E+11  2.9681280E+08  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  2.8494029E+11  2.9681280E+08  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  2.8790842E+11  2.9681280E+08  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  2.9087654E+11  2.9681280E+08  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  2.9384467E+11  2.9681280E+08  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  2.9681280E+11  2.9681280E+08  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  2.9978093E+11  2.9681280E+08  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  3.0274906E+11  2.9681280E+08  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  3.0571718E+11  2.9681280E+08  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  3.0868531E+11  2.9681280E+08  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  3.1165344E+11  2.9681280E+08  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  3.1462157E+11  2.9681280E+08  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  3.1758970E+11  2.9681280E+08  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  3.2055782E+11  2.9681280E+08  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  3.2352595E+11  2.9681280E+08  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  3.2649408E+11  2.9681280E+08  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  3.2946221E+11  2.9681280E+08  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  3.3243034E+11  2.9681280E+08  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  3.3539846E+11  2.9681280E+08  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  3.3836659E+11  2.9681280E+08  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  3.4133472E+11  2.9681280E+08  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  3.4430285E+11  2.9681280E+08  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  3.4727098E+11  2.9681280E+08  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  3.5023910E+11  2.9681280E+08  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  3.5320723E+11  2.9681280E+08  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  3.5617536E+11  2.9681280E+08  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  3.5914349E+11  2.9681280E+08  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  3.6211162E+11  2.9681280E+08  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  3.6507974E+11  2.9681280E+08  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  3.6804787E+11  2.9681280E+08  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  3.7101600E+11  2.9681280E+08  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  3.7398413E+11  2.9681280E+08  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  3.7695226E+11  2.9681280E+08  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  3.7992038E+11  2.9681280E+08  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  3.8288851E+11  2.9681280E+08  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  3.8585664E+11  2.9681280E+08  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  3.8882477E+11  2.9681280E+08  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  3.9179290E+11  2.9681280E+08  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  3.9476102E+11  2.9681280E+08  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  3.9772915E+11  2.9681280E+08  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  4.0069728E+11  2.9681280E+08  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  4.0366541E+11  2.9681280E+08  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  4.0663354E+11  2.9681280E+08  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  4.0960166E+11  2.9681280E+08  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  4.1256979E+11  2.9681280E+08  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  4.1553792E+11  2.9681280E+08  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  4.1850605E+11  2.9681280E+08  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  4.2147418E+11  2.9681280E+08  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  4.2444230E+11  2.9681280E+08  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  4.2741043E+11  2.9681280E+08  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  4.3037856E+11  2.9681280E+08  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  4.3334669E+11  2.9681280E+08  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  4.3631482E+11  2.9681280E+08  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  4.3928294E+11  2.9681280E+08  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  4.4225107E+11  2.9681280E+08  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  4.4521920E+11  2.9681280E+08  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
  150            5.0000000E+02  4.4521920E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  2.9681280E+09  2.9681280E+08  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=1
  5.9362560E+09  2.9681280E+08  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=2
  8.9043840E+09  2.9681280E+08  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=3
  1.1872512E+10  2.9681280E+08  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=4
  1.4840640E+10  2.9681280E+08  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=5
  1.7808768E+10  2.9681280E+08  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=6
  2.0776896E+10  2.9681280E+08  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=7
  2.3745024E+10  2.9681280E+08  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=8
  2.6713152E+10  2.9681280E+08  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=9
  2.9681280E+10  2.9681280E+08  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=10
  3.2649408E+10  2.9681280E+08  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=11
  3.5617536E+10  2.9681280E+08  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=12
  3.8585664E+10  2.9681280E+08  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=13
  4.1553792E+10  2.9681280E+08  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=14
  4.4521920E+10  2.9681280E+08  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=15
  4.7490048E+10  2.9681280E+08  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=16
  5.0458176E+10  2.9681280E+08  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=17
  5.3426304E+10  2.9681280E+08  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=18
  5.6394432E+10  2.9681280E+08  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=19
  5.9362560E+10  2.9681280E+08  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=20
  6.2330688E+10  2.9681280E+08  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=21
  6.5298816E+10  2.9681280E+08  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=22
  6.8266944E+10  2.9681280E+08  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=23
  7.1235072E+10  2.9681280E+08  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=24
  7.4203200E+10  2.9681280E+08  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=25
  7.7171328E+10  2.9681280E+08  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=26
  8.0139456E+10  2.9681280E+08  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=27
  8.3107584E+10  2.9681280E+08  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=28
  8.6075712E+10  2.9681280E+08  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=29
  8.9043840E+10  2.9681280E+08  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=30
  9.2011968E+10  2.9681280E+08  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=31
  9.4980096E+10  2.9681280E+08  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=32
  9.7948224E+10  2.9681280E+08  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=33
  1.0091635E+11  2.9681280E+08  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=34
  1.0388448E+11  2.9681280E+08  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=35
  1.0685261E+11  2.9681280E+08  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=36
  1.0982074E+11  2.9681280E+08  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=37
  1.1278886E+11  2.9681280E+08  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=38
  1.1575699E+11  2.9681280E+08  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=39
  1.1872512E+11  2.9681280E+08  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=40
  1.2169325E+11  2.9681280E+08  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=41
  1.2466138E+11  2.9681280E+08  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=42
  1.2762950E+11  2.9681280E+08  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=43
  1.3059763E+11  2.9681280E+08  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=44
  1.3356576E+11  2.9681280E+08  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=45
  1.3653389E+11  2.9681280E+08  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=46
  1.3950202E+11  2.9681280E+08  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=47
  1.4247014E+11  2.9681280E+08  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=48
  1.4543827E+11  2.9681280E+08  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=49
  1.4840640E+11  2.9681280E+08  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=50
  1.5137453E+11  2.9681280E+08  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=51
  1.5434266E+11  2.9681280E+08  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=52
  1.5731078E+11  2.9681280E+08  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=53
  1.6027891E+11  2.9681280E+08  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=54
  1.6324704E+11  2.9681280E+08  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=55
  1.6621517E+11  2.9681280E+08  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=56
  1.6918330E+11  2.9681280E+08  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=57
  1.7215142E+11  2.9681280E+08  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=58
  1.7511955E+11  2.9681280E+08  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=59
  1.7808768E+11  2.9681280E+08  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=60
  1.8105581E+11  2.9681280E+08  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=61
  1.8402394E+11  2.9681280E+08  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=62
  1.8699206E+11  2.9681280E+08  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=63
  1.8996019E+11  2.9681280E+08  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=64
  1.9292832E+11  2.9681280E+08  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=65
  1.9589645E+11  2.9681280E+08  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=66
  1.9886458E+11  2.9681280E+08  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=67
  2.0183270E+11  2.9681280E+08  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=68
  2.0480083E+11  2.9681280E+08  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=69
  2.0776896E+11  2.9681280E+08  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=70
  2.1073709E+11  2.9681280E+08  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=71
  2.1370522E+11  2.9681280E+08  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=72
  2.1667334E+11  2.9681280E+08  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=73
  2.1964147E+11  2.9681280E+08  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=74
  2.2260960E+11  2.9681280E+08  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=75
  2.2557773E+11  2.9681280E+08  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=76
  2.2854586E+11  2.9681280E+08  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=77
  2.3151398E+11  2.9681280E+08  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=78
  2.3448211E+11  2.9681280E+08  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=79
  2.3745024E+11  2.9681280E+08  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=80
  2.4041837E+11  2.9681280E+08  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=81
  2.4338650E+11  2.9681280E+08  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=82
  2.4635462E+11  2.9681280E+08  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=83
  2.4932275E+11  2.9681280E+08  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=84
  2.5229088E+11  2.9681280E+08  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=85
  2.5525901E+11  2.9681280E+08  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=86
  2.5822714E+11  2.9681280E+08  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=87
  2.6119526E+11  2.9681280E+08  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=88
  2.6416339E+11  2.9681280E+08  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=89
  2.6713152E+11  2.9681280E+08  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=90
  2.7009965E+11  2.9681280E+08  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=91
  2.7306778E+11  2.9681280E+08  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=92
  2.7603590E+11  2.9681280E+08  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=93
  2.7900403E+11  2.9681280E+08  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=94
  2.8197216E+11  2.9681280E+08  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=95
  2.8494029E+11  2.9681280E+08  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=96
  2.8790842E+11  2.9681280E+08  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=97
  2.9087654E+11  2.9681280E+08  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=98
  2.9384467E+11  2.9681280E+08  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=99
  2.9681280E+11  2.9681280E+08  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=100
  2.9978093E+11  2.9681280E+08  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=101
  3.0274906E+11  2.9681280E+08  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=102
  3.0571718E+11  2.9681280E+08  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=103
  3.0868531E+11  2.9681280E+08  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=104
  3.1165344E+11  2.9681280E+08  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=105
  3.1462157E+11  2.9681280E+08  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=106
  3.1758970E+11  2.9681280E+08  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=107
  3.2055782E+11  2.9681280E+08  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=108
  3.2352595E+11  2.9681280E+08  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=109
  3.2649408E+11  2.9681280E+08  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=110
  3.2946221E+11  2.9681280E+08  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=111
  3.3243034E+11  2.9681280E+08  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=112
  3.3539846E+11  2.9681280E+08  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=113
  3.3836659E+11  2.9681280E+08  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=114
  3.4133472E+11  2.9681280E+08  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=115
  3.4430285E+11  2.9681280E+08  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=116
  3.4727098E+11  2.9681280E+08  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=117
  3.5023910E+11  2.9681280E+08  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=118
  3.5320723E+11  2.9681280E+08  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=119
  3.5617536E+11  2.9681280E+08  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=120
  3.5914349E+11  2.9681280E+08  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=121
  3.6211162E+11  2.9681280E+08  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=122
  3.6507974E+11  2.9681280E+08  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=123
  3.6804787E+11  2.9681280E+08  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=124
  3.7101600E+11  2.9681280E+08  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=125
  3.7398413E+11  2.9681280E+08  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=126
  3.7695226E+11  2.9681280E+08  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=127
  3.7992038E+11  2.9681280E+08  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=128
  3.8288851E+11  2.9681280E+08  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=129
  3.8585664E+11  2.9681280E+08  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=130
  3.8882477E+11  2.9681280E+08  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=131
  3.9179290E+11  2.9681280E+08  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=132
  3.9476102E+11  2.9681280E+08  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=133
  3.9772915E+11  2.9681280E+08  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=134
  4.0069728E+11  2.9681280E+08  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=135
  4.0366541E+11  2.9681280E+08  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=136
  4.0663354E+11  2.9681280E+08  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=137
  4.0960166E+11  2.9681280E+08  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=138
  4.1256979E+11  2.9681280E+08  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=139
  4.1553792E+11  2.9681280E+08  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=140
  4.1850605E+11  2.9681280E+08  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=141
  4.2147418E+11  2.9681280E+08  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=142
  4.2444230E+11  2.9681280E+08  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=143
  4.2741043E+11  2.9681280E+08  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=144
  4.3037856E+11  2.9681280E+08  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=145
  4.3334669E+11  2.9681280E+08  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=146
  4.3631482E+11  2.9681280E+08  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=147
  4.3928294E+11  2.9681280E+08  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=148
  4.4225107E+11  2.9681280E+08  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=149
  4.4521920E+11  2.9681280E+08  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=150
  128            0.0000000E+00  9.7916185E+06                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  2.3750240E+02  3.8000384E+08  6.2500000E-07                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=1
  4.7413298E+02  3.7930639E+08  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=2
  7.0989175E+02  3.7860893E+08  1.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=3
  9.4477869E+02  3.7791148E+08  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=4
  1.1787938E+03  3.7721402E+08  3.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=5
  1.4119371E+03  3.7651656E+08  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=6
  1.6442086E+03  3.7581911E+08  4.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=7
  1.8756082E+03  3.7512165E+08  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=8
  2.1061361E+03  3.7442419E+08  5.6250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=9
  2.3357921E+03  3.7372674E+08  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=10
  2.3357921E+03  3.3975158E+08  6.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=11
  2.3357921E+03  3.1143895E+08  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=12
  2.3357921E+03  2.8748211E+08  8.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=13
  2.3357921E+03  2.6694767E+08  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=14
  2.3357921E+03  2.4915116E+08  9.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=15
  2.3357921E+03  2.3357921E+08  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=16
  2.3357921E+03  2.1983926E+08  1.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=17
  2.3357921E+03  2.0762597E+08  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=18
  2.3357921E+03  1.9669828E+08  1.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=19
  2.3357921E+03  1.8686337E+08  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=20
  2.3357921E+03  1.7796511E+08  1.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=21
  2.3357921E+03  1.6987579E+08  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=22
  2.3357921E+03  1.6248989E+08  1.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=23
  2.3357921E+03  1.5571947E+08  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=24
  2.3357921E+03  1.4949069E+08  1.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=25
  2.3357921E+03  1.4374105E+08  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=26
  2.3357921E+03  1.3841731E+08  1.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=27
  2.3357921E+03  1.3347383E+08  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=28
  2.3357921E+03  1.2887129E+08  1.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=29
  2.3357921E+03  1.2457558E+08  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=30
  2.3357921E+03  1.2055701E+08  1.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=31
  2.3357921E+03  1.1678961E+08  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=32
  2.3357921E+03  1.1325053E+08  2.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=33
  2.3357921E+03  1.0991963E+08  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=34
  2.3357921E+03  1.0677907E+08  2.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=35
  2.3357921E+03  1.0381298E+08  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=36
  2.3357921E+03  1.0100723E+08  2.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=37
  2.3357921E+03  9.8349141E+07  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=38
  2.3357921E+03  9.5827369E+07  2.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=39
  2.3357921E+03  9.1152863E+07  2.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=40
  2.3357921E+03  8.6913195E+07  2.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=41
  2.3357921E+03  8.3050386E+07  2.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=42
  2.3405398E+03  7.9677952E+07  2.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=43
  2.4390422E+03  7.9642194E+07  3.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=44
  2.5374517E+03  7.9606328E+07  3.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=45
  2.6357683E+03  7.9570365E+07  3.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=46
  2.7339912E+03  7.9534289E+07  3.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=47
  2.8321197E+03  7.9498097E+07  3.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=48
  2.9301535E+03  7.9461789E+07  3.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=49
  3.0280920E+03  7.9425364E+07  3.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=50
  3.1259348E+03  7.9388821E+07  3.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=51
  3.2236814E+03  7.9352158E+07  4.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=52
  3.3213314E+03  7.9315377E+07  4.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=53
  3.4188842E+03  7.9278474E+07  4.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=54
  3.5163393E+03  7.9241450E+07  4.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=55
  3.6136964E+03  7.9204304E+07  4.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=56
  3.7109547E+03  7.9167034E+07  4.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=57
  3.8081139E+03  7.9129640E+07  4.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=58
  3.9051735E+03  7.9092121E+07  4.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=59
  4.0021329E+03  7.9054477E+07  5.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=60
  4.0989916E+03  7.9016705E+07  5.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=61
  4.1957490E+03  7.8978805E+07  5.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=62
  4.2924047E+03  7.8940777E+07  5.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=63
  4.3889581E+03  7.8902618E+07  5.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=64
  4.4854087E+03  7.8864329E+07  5.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=65
  4.5817559E+03  7.8825908E+07  5.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=66
  4.6779992E+03  7.8787354E+07  5.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=67
  4.7741379E+03  7.8748667E+07  6.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=68
  4.8701716E+03  7.8709845E+07  6.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=69
  4.9660997E+03  7.8670886E+07  6.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=70
  5.0619215E+03  7.8631791E+07  6.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=71
  5.1576366E+03  7.8592558E+07  6.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=72
  5.2532443E+03  7.8553185E+07  6.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=73
  5.3487440E+03  7.8513673E+07  6.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=74
  5.4441351E+03  7.8474019E+07  6.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=75
  5.5394170E+03  7.8434223E+07  7.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=76
  5.6345891E+03  7.8394283E+07  7.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=77
  5.7296507E+03  7.8354198E+07  7.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=78
  5.8246013E+03  7.8313968E+07  7.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=79
  6.2032807E+03  7.8151568E+07  7.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=80
  6.5801305E+03  7.7986732E+07  8.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=81
  6.9515302E+03  7.7779359E+07  8.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=82
  7.2603186E+03  7.6930528E+07  9.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=83
  7.5165454E+03  7.5638193E+07  9.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=84
  7.6771728E+03  7.3553751E+07  1.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=85
  7.8328189E+03  7.1614344E+07  1.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=86
  7.9876679E+03  6.9837533E+07  1.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=87
  8.1416777E+03  6.8202536E+07  1.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=88
  8.2946322E+03  6.6690510E+07  1.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=89
  8.4193049E+03  6.5076753E+07  1.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=90
  8.4889342E+03  6.3173464E+07  1.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=91
  8.5496368E+03  6.1342685E+07  1.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=92
  8.6099270E+03  5.9635858E+07  1.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=93
  8.6695881E+03  5.8039083E+07  1.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=94
  8.7282521E+03  5.6539285E+07  1.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=95
  8.7865111E+03  5.5131050E+07  1.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=96
  8.8443588E+03  5.3805985E+07  1.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=97
  8.9017883E+03  5.2556684E+07  1.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=98
  8.9587928E+03  5.1376590E+07  1.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=99
  9.0153653E+03  5.0259876E+07  1.7937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=100
  9.0714985E+03  4.9201348E+07  1.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=101
  9.1267775E+03  4.8194204E+07  1.8937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=102
  9.1815861E+03  4.7236456E+07  1.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=103
  9.2359569E+03  4.6324549E+07  1.9937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=104
  9.2883582E+03  4.5447624E+07  2.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=105
  9.3368973E+03  4.4594136E+07  2.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=106
  9.3712194E+03  4.3714143E+07  2.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=107
  9.3958410E+03  4.2830045E+07  2.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=108
  9.4142804E+03  4.1957796E+07  2.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=109
  9.4292175E+03  4.1108305E+07  2.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=110
  9.4435936E+03  4.0292666E+07  2.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=111
  9.4571822E+03  3.9507811E+07  2.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=112
  9.4704780E+03  3.8753874E+07  2.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=113
  9.4835560E+03  3.8029297E+07  2.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=114
  9.4964266E+03  3.7332389E+07  2.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=115
  9.5089783E+03  3.6661121E+07  2.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=116
  9.5213061E+03  3.6014396E+07  2.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=117
  9.5334462E+03  3.5390984E+07  2.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=118
  9.5453475E+03  3.4789421E+07  2.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=119
  9.6102842E+03  3.1573829E+07  3.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=120
  9.6680235E+03  2.8913715E+07  3.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=121
  9.7207951E+03  2.6677997E+07  3.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=122
  9.7691245E+03  2.4771156E+07  3.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=123
  9.8135460E+03  2.3124703E+07  4.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=124
  9.8555201E+03  2.1690278E+07  4.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=125
  9.8951818E+03  2.0428762E+07  4.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=126
  9.9301611E+03  1.9305295E+07  5.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=127
  9.9301611E+03  1.8241398E+07  5.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=128
  122            5.0000000E+02  1.4682785E+07                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  2.2521765E+02  3.6034824E+08  6.2500000E-07                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=1
  4.5043613E+02  3.6034890E+08  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=2
  6.7564341E+02  3.6034315E+08  1.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=3
  9.0083389E+02  3.6033356E+08  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=4
  1.1260020E+03  3.6032063E+08  3.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=5
  1.3511421E+03  3.6030455E+08  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=6
  1.5762486E+03  3.6028538E+08  4.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=7
  1.8013158E+03  3.6026317E+08  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=8
  2.0263383E+03  3.6023792E+08  5.6250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=9
  2.2513104E+03  3.6020966E+08  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=10
  2.4762071E+03  3.6017557E+08  6.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=11
  2.7009043E+03  3.6012057E+08  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=12
  2.9252519E+03  3.6003100E+08  8.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=13
  3.1491304E+03  3.5990062E+08  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=14
  3.3724483E+03  3.5972782E+08  9.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=15
  3.5951395E+03  3.5951395E+08  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=16
  3.8171519E+03  3.5926135E+08  1.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=17
  4.0384457E+03  3.5897295E+08  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=18
  4.2589900E+03  3.5865179E+08  1.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=19
  4.4787613E+03  3.5830091E+08  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=20
  4.4787613E+03  3.4123896E+08  1.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=21
  4.4787613E+03  3.2572810E+08  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=22
  4.4787613E+03  3.1156601E+08  1.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=23
  4.4787613E+03  2.9858409E+08  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=24
  4.4787613E+03  2.8664073E+08  1.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=25
  4.4863477E+03  2.7608293E+08  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=26
  4.5762855E+03  2.7118729E+08  1.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=27
  4.6634192E+03  2.6648110E+08  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=28
  4.7480308E+03  2.6196032E+08  1.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=29
  4.8303956E+03  2.5762110E+08  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=30
  4.9107816E+03  2.5345970E+08  1.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=31
  4.9893478E+03  2.4946739E+08  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=32
  5.0655893E+03  2.4560433E+08  2.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=33
  5.1404722E+03  2.4190457E+08  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=34
  5.2142201E+03  2.3836435E+08  2.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=35
  5.2857803E+03  2.3492357E+08  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=36
  5.3565575E+03  2.3163492E+08  2.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=37
  5.4259331E+03  2.2846034E+08  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=38
  5.4941566E+03  2.2540130E+08  2.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=39
  5.6275596E+03  2.1961208E+08  2.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=40
  5.7572733E+03  2.1422412E+08  2.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=41
  5.8837826E+03  2.0920116E+08  2.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=42
  6.0073088E+03  2.0450413E+08  2.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=43
  6.1278202E+03  2.0009209E+08  3.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=44
  6.2462620E+03  1.9596116E+08  3.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=45
  6.3630482E+03  1.9209202E+08  3.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=46
  6.4773857E+03  1.8843304E+08  3.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=47
  6.5904264E+03  1.8499442E+08  3.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=48
  6.7020300E+03  1.8174997E+08  3.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=49
  6.8119739E+03  1.7867472E+08  3.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=50
  6.9209559E+03  1.7577031E+08  3.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=51
  7.0284031E+03  1.7300685E+08  4.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=52
  7.1349226E+03  1.7038621E+08  4.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=53
  7.2404875E+03  1.6789536E+08  4.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=54
  7.3447382E+03  1.6551523E+08  4.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=55
  7.4487654E+03  1.6326061E+08  4.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=56
  7.5511585E+03  1.6109138E+08  4.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=57
  7.6531106E+03  1.5902567E+08  4.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=58
  7.7548439E+03  1.5706013E+08  4.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=59
  7.8549254E+03  1.5515902E+08  5.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=60
  7.9547698E+03  1.5334496E+08  5.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=61
  8.0544004E+03  1.5161224E+08  5.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=62
  8.1529380E+03  1.4993909E+08  5.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=63
  8.2508578E+03  1.4833003E+08  5.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=64
  8.3485689E+03  1.4678802E+08  5.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=65
  8.4460697E+03  1.4530873E+08  5.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=66
  8.5423991E+03  1.4387199E+08  5.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=67
  8.6383647E+03  1.4248849E+08  6.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=68
  8.7341249E+03  1.4115757E+08  6.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=69
  8.8296785E+03  1.3987610E+08  6.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=70
  8.9246738E+03  1.3863571E+08  6.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=71
  9.0188574E+03  1.3743021E+08  6.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=72
  9.1128391E+03  1.3626675E+08  6.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=73
  9.2066176E+03  1.3514301E+08  6.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=74
  9.3001917E+03  1.3405682E+08  6.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=75
  9.3935600E+03  1.3300616E+08  7.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=76
  9.4859260E+03  1.3197810E+08  7.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=77
  9.5780899E+03  1.3098243E+08  7.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=78
  9.6700524E+03  1.3001751E+08  7.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=79
  1.0035587E+04  1.2643259E+08  7.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=80
  1.0395568E+04  1.2320673E+08  8.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=81
  1.0752208E+04  1.2030442E+08  8.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=82
  1.1103636E+04  1.1765442E+08  9.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=83
  1.1451738E+04  1.1523762E+08  9.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=84
  1.1796062E+04  1.1301616E+08  1.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=85
  1.2121059E+04  1.1082111E+08  1.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=86
  1.2395436E+04  1.0837540E+08  1.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=87
  1.2644237E+04  1.0592031E+08  1.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=88
  1.2806011E+04  1.0296290E+08  1.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=89
  1.2949671E+04  1.0009408E+08  1.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=90
  1.3091365E+04  9.7424110E+07  1.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=91
  1.3229217E+04  9.4918147E+07  1.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=92
  1.3364847E+04  9.2570370E+07  1.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=93
  1.3498461E+04  9.0366264E+07  1.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=94
  1.3629976E+04  8.8291345E+07  1.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=95
  1.3746967E+04  8.6255477E+07  1.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=96
  1.3826173E+04  8.4113598E+07  1.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=97
  1.3882556E+04  8.1963428E+07  1.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=98
  1.3934650E+04  7.9911971E+07  1.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=99
  1.3983853E+04  7.7958761E+07  1.7937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=100
  1.4031260E+04  7.6101747E+07  1.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=101
  1.4077530E+04  7.4336794E+07  1.8937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=102
  1.4122710E+04  7.2657029E+07  1.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=103
  1.4166929E+04  7.1056699E+07  1.9937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=104
  1.4209338E+04  6.9525815E+07  2.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=105
  1.4250229E+04  6.8060797E+07  2.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=106
  1.4290346E+04  6.6660506E+07  2.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=107
  1.4329627E+04  6.5320235E+07  2.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=108
  1.4368374E+04  6.4037321E+07  2.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=109
  1.4406204E+04  6.2806337E+07  2.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=110
  1.4443541E+04  6.1625775E+07  2.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=111
  1.4480095E+04  6.0491260E+07  2.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=112
  1.4515242E+04  5.9397410E+07  2.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=113
  1.4550020E+04  5.8345944E+07  2.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=114
  1.4584171E+04  5.7333350E+07  2.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=115
  1.4616915E+04  5.6354371E+07  2.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=116
  1.4649330E+04  5.5411178E+07  2.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=117
  1.4680947E+04  5.4500034E+07  2.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=118
  1.4710189E+04  5.3613444E+07  2.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=119
  1.4827825E+04  4.8715648E+07  3.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=120
  1.4850111E+04  4.4411548E+07  3.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=121
  1.4850111E+04  4.0755023E+07  3.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=122
    0                                                                           Line 6 : number of output p-y curves
    3  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  2.3239376E-01  3.4325875E-06  4.0000000E+04 -4.1830877E+02  2.9681280E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  2.2312475E-01  2.3247044E+05  3.7510078E+04 -4.1166516E+02  2.9681280E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  2.1388393E-01  4.5012094E+05  3.5062361E+04 -4.0424062E+02  2.9681280E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  2.0469770E-01  6.5321877E+05  3.2661369E+04 -3.9609006E+02  2.9681280E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.9559071E-01  8.4205736E+05  3.0311290E+04 -3.8726960E+02  2.9681280E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  1.8658584E-01  1.0169543E+06  2.8015972E+04 -3.7783633E+02  2.9681280E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.7770432E-01  1.1782490E+06  2.5778919E+04 -3.6784795E+02  2.9681280E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  1.6896571E-01  1.3263013E+06  2.3603288E+04 -3.5736248E+02  2.9681280E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  1.6038797E-01  1.4614885E+06  2.1491887E+04 -3.4643801E+02  2.9681280E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  1.5198748E-01  1.5842039E+06  1.9447175E+04 -3.3513240E+02  2.9681280E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  1.4377914E-01  1.6948546E+06  1.7471269E+04 -3.2350307E+02  2.9681280E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  1.3577637E-01  1.7938591E+06  1.5565939E+04 -3.1160677E+02  2.9681280E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  1.2799117E-01  1.8816459E+06  1.3732621E+04 -2.9949935E+02  2.9681280E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  1.2043420E-01  1.9586506E+06  1.1972416E+04 -2.8723556E+02  2.9681280E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  1.1311479E-01  2.0253149E+06  1.0286103E+04 -2.7486893E+02  2.9681280E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  1.0604102E-01  2.0820838E+06  8.6741415E+03 -2.6245152E+02  2.9681280E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  9.9219787E-02  2.1294046E+06  7.1366853E+03 -2.5003386E+02  2.9681280E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  9.2656826E-02  2.1677241E+06  5.6735895E+03 -2.3766476E+02  2.9681280E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  8.6356786E-02  2.1974876E+06  4.2844215E+03 -2.2539121E+02  2.9681280E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  8.0323276E-02  2.2191371E+06  2.9684730E+03 -2.1325830E+02  2.9681280E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  7.4558922E-02  2.2331093E+06  1.7247709E+03 -2.0130909E+02  2.9681280E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  6.9065418E-02  2.2398344E+06  5.5208987E+02 -1.8958457E+02  3.7400045E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  6.3787514E-02  2.2397344E+06 -5.5056534E+02 -1.7796716E+02  3.7400075E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  5.8725198E-02  2.2332276E+06 -1.5839246E+03 -1.6648594E+02  3.7402018E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  5.3877834E-02  2.2207273E+06 -2.5488869E+03 -1.5516816E+02  3.7405783E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  4.9244196E-02  2.2026409E+06 -3.4465092E+03 -1.4403927E+02  3.7411307E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  4.4822514E-02  2.1793692E+06 -4.2779957E+03 -1.3312287E+02  3.7418553E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  4.0610506E-02  2.1513050E+06 -5.0446863E+03 -1.2244068E+02  3.7427504E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  3.6605424E-02  2.1188329E+06 -5.7480461E+03 -1.1201260E+02  3.7438161E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  3.2804085E-02  2.0823284E+06 -6.3896539E+03 -1.0185668E+02  3.7448896E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  2.9202923E-02  2.0421571E+06 -6.9711916E+03 -9.1989207E+01  3.7460173E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  2.5798016E-02  1.9986741E+06 -7.4944332E+03 -8.2424662E+01  3.7472898E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  2.2585121E-02  1.9522239E+06 -7.9612346E+03 -7.3175792E+01  3.7487128E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  1.9559704E-02  1.9031393E+06 -8.3735229E+03 -6.4253627E+01  3.7502932E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  1.6716974E-02  1.8517416E+06 -8.7332863E+03 -5.5667522E+01  3.7518542E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  1.4051923E-02  1.7983399E+06 -9.0425646E+03 -4.7425239E+01  3.7533431E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  1.1559359E-02  1.7432308E+06 -9.3034393E+03 -3.9533007E+01  3.7549766E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  9.2339230E-03  1.6866986E+06 -9.5180250E+03 -3.1995543E+01  3.7567648E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  7.0701188E-03  1.6290145E+06 -9.6884600E+03 -2.4816117E+01  3.7585858E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  5.0623428E-03  1.5704371E+06 -9.8168982E+03 -1.7996629E+01  3.7601800E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  3.2049206E-03  1.5112118E+06 -9.9055012E+03 -1.1537714E+01  3.7619191E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  1.4921151E-03  1.4515711E+06 -9.9564306E+03 -5.4387594E+00  3.7638156E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02 -8.1851139E-05  1.3917346E+06 -9.9718408E+03  3.0203070E-01  3.7656766E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02 -1.5227670E-03  1.3319090E+06 -9.9538721E+03  5.6875349E+00  3.7672817E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02 -2.8364062E-03  1.2722881E+06 -9.9046447E+03  1.0721616E+01  3.7690331E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02 -4.0285225E-03  1.2130533E+06 -9.8262525E+03  1.5409099E+01  3.7709454E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -5.1048326E-03  1.1543731E+06 -9.7207581E+03  1.9755702E+01  3.7727349E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -6.0709906E-03  1.0964042E+06 -9.5901872E+03  2.3767928E+01  3.7742534E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -6.9325702E-03  1.0392909E+06 -9.4365245E+03  2.7452978E+01  3.7759166E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -7.6950627E-03  9.8316586E+05 -9.2617094E+03  3.0818726E+01  3.7777410E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -8.3638643E-03  9.2815034E+05 -9.0676323E+03  3.3873650E+01  3.7794917E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -8.9442588E-03  8.7435428E+05 -8.8561311E+03  3.6626740E+01  3.7808102E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -9.4413993E-03  8.2187677E+05 -8.6289887E+03  3.9087393E+01  3.7822637E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -9.8603126E-03  7.7080641E+05 -8.3879303E+03  4.1265408E+01  3.7838695E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -1.0205891E-02  7.2122161E+05 -8.1346213E+03  4.3170919E+01  3.7856479E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -1.0482884E-02  6.7319096E+05 -7.8706656E+03  4.4814329E+01  3.7868528E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -1.0695880E-02  6.2677362E+05 -7.5976040E+03  4.6206199E+01  3.7879469E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -1.0849308E-02  5.8201971E+05 -7.3169137E+03  4.7357228E+01  3.7891678E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -1.0947439E-02  5.3897066E+05 -7.0300074E+03  4.8278208E+01  3.7905345E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -1.0994383E-02  4.9765962E+05 -6.7382329E+03  4.8979977E+01  3.7920695E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -1.0994082E-02  4.5811186E+05 -6.4428728E+03  4.9473368E+01  3.7933083E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -1.0950304E-02  4.2034514E+05 -6.1451453E+03  4.9769131E+01  3.7939582E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -1.0866640E-02  3.8437012E+05 -5.8462043E+03  4.9877878E+01  3.7946964E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -1.0746512E-02  3.5019069E+05 -5.5471404E+03  4.9810081E+01  3.7955385E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -1.0593168E-02  3.1780443E+05 -5.2489821E+03  4.9576027E+01  3.7965041E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -1.0409689E-02  2.8720291E+05 -4.9526967E+03  4.9185781E+01  3.7976172E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.0198984E-02  2.5837207E+05 -4.6591919E+03  4.8649155E+01  3.7989079E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -9.9637951E-03  2.3129261E+05 -4.3693174E+03  4.7975674E+01  3.8000384E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -9.7066942E-03  2.0594026E+05 -4.0838668E+03  4.7174534E+01  3.8000384E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -9.4300834E-03  1.8228620E+05 -3.8035795E+03  4.6254559E+01  3.8000384E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -9.1362036E-03  1.6029731E+05 -3.5291432E+03  4.5224208E+01  3.8000384E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -8.8271378E-03  1.3993649E+05 -3.2611959E+03  4.4091553E+01  3.8000384E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -8.5048150E-03  1.2116296E+05 -3.0003284E+03  4.2864268E+01  3.8000384E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -8.1710138E-03  1.0393255E+05 -2.7470868E+03  4.1549605E+01  3.8000384E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -7.8273664E-03  8.8197917E+04 -2.5019748E+03  4.0154389E+01  3.8000384E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -7.4753635E-03  7.3908847E+04 -2.2654566E+03  3.8685006E+01  3.8000384E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -7.1163587E-03  6.1012438E+04 -2.0379594E+03  3.7147393E+01  3.8000384E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -6.7515740E-03  4.9453334E+04 -1.8198762E+03  3.5547037E+01  3.8000384E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -6.3821042E-03  3.9173924E+04 -1.6115681E+03  3.3888973E+01  3.8000384E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -6.0089232E-03  3.0114516E+04 -1.4133679E+03  3.2177784E+01  3.8000384E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -5.6328893E-03  2.2213509E+04 -1.2255817E+03  3.0417602E+01  3.8000384E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -5.2547510E-03  1.5407536E+04 -1.0484925E+03  2.8612119E+01  3.8000384E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -4.8751530E-03  9.6315988E+03 -8.8236241E+02  2.6764590E+01  3.8000384E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -4.4946426E-03  4.8191870E+03 -7.2743510E+02  2.4877847E+01  3.8000384E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -4.1136756E-03  9.0237763E+02 -5.8393863E+02  2.2954310E+01  3.8000384E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -3.7326232E-03 -2.1880766E+03 -4.5208768E+02  2.0996005E+01  3.8000384E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -3.3517780E-03 -4.5226746E+03 -3.3208592E+02  1.9004581E+01  3.8000384E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02 -2.9713613E-03 -6.1731077E+03 -2.2412819E+02  1.6981330E+01  3.8000384E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02 -2.5915294E-03 -7.2122129E+03 -1.2840257E+02  1.4927209E+01  3.8000384E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02 -2.2123808E-03 -7.7139385E+03 -4.5092334E+01  1.2842870E+01  3.8000384E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02 -1.8339629E-03 -7.7533209E+03  2.5622327E+01  1.0728683E+01  3.8000384E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02 -1.4562796E-03 -7.4064706E+03  8.3562681E+01  8.5847682E+00  3.8000384E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02 -1.0792979E-03 -6.7505687E+03  1.2855007E+02  6.4110296E+00  3.8000384E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02 -7.0295577E-04 -5.8638697E+03  1.6040473E+02  4.2071903E+00  3.8000384E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02 -3.2716913E-04 -4.8257119E+03  1.7894479E+02  1.9728299E+00  3.8000384E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  4.8160334E-05 -3.7165322E+03  1.8398556E+02 -2.9257403E-01  3.8000384E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  4.2313771E-04 -2.6178852E+03  1.7533903E+02 -2.5896028E+00  3.8000384E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  7.9786708E-04 -1.6124638E+03  1.5281367E+02 -4.9188505E+00  3.8000384E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  1.1724437E-03 -7.8412111E+02  1.1621449E+02 -7.2808753E+00  3.8000384E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  1.5469460E-03 -2.1788990E+02  6.5343426E+01 -9.6761473E+00  3.8000384E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  1.9214277E-03  0.0000000E+00  0.0000000E+00 -1.2104995E+01  3.8000384E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.1137877E+00 -2.0137847E-05  1.5000000E+05 -2.0048179E+03  2.9681280E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  1.0657658E+00  8.6391328E+05  1.3808653E+05 -1.9663380E+03  2.9681280E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  1.0178488E+00  1.6570384E+06  1.2641632E+05 -1.9237342E+03  2.9681280E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  9.7013268E-01  2.3809091E+06  1.1501349E+05 -1.8772067E+03  2.9681280E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  9.2270536E-01  3.0372003E+06  1.0390100E+05 -1.8269566E+03  2.9681280E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  8.7564642E-01  3.6277211E+06  9.3100581E+04 -1.7731840E+03  2.9681280E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  8.2902748E-01  4.1544073E+06  8.2632769E+04 -1.7160869E+03  2.9681280E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  7.8291242E-01  4.6193143E+06  7.2516929E+04 -1.6558598E+03  2.9681280E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  7.3735764E-01  5.0246104E+06  6.2771272E+04 -1.5926925E+03  2.9681280E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  6.9241228E-01  5.3725696E+06  5.3412887E+04 -1.5267691E+03  2.9681280E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  6.4811855E-01  5.6655651E+06  4.4457780E+04 -1.4582667E+03  2.9681280E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  6.0451199E-01  5.9060629E+06  3.5920914E+04 -1.3873550E+03  2.9681280E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  5.6162177E-01  6.0966160E+06  2.7816264E+04 -1.3141949E+03  2.9681280E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  5.1947100E-01  6.2398581E+06  2.0156865E+04 -1.2389383E+03  2.9681280E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  4.7807705E-01  6.3384984E+06  1.2954868E+04 -1.1617272E+03  2.9681280E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  4.3745189E-01  6.3953165E+06  6.2216059E+03 -1.0826934E+03  2.9681280E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  3.9760241E-01  6.4131577E+06 -3.2348548E+01 -1.0019581E+03  2.9681280E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  3.5853077E-01  6.3949284E+06 -5.7971170E+03 -9.1963142E+02  2.9681280E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  3.2023476E-01  6.3435923E+06 -1.1063449E+04 -8.3581273E+02  2.9681280E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  2.8270816E-01  6.2621670E+06 -1.5822658E+04 -7.5059016E+02  2.9681280E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  2.4594109E-01  6.1537204E+06 -2.0066551E+04 -6.6404093E+02  2.9681280E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  2.0992039E-01  6.0213683E+06 -2.3787369E+04 -5.7623147E+02  7.8226987E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  1.7667072E-01  5.8682720E+06 -2.6994797E+04 -4.9291131E+02  7.8294177E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  1.4611931E-01  5.6974308E+06 -2.9716276E+04 -4.1424824E+02  7.8367674E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  1.1818515E-01  5.5116767E+06 -3.1980140E+04 -3.4037322E+02  7.8445710E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  9.2780378E-02  5.3136691E+06 -3.3815408E+04 -2.7138260E+02  7.8528066E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  6.9811581E-02  5.1058918E+06 -3.5251577E+04 -2.0734040E+02  7.8613635E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  4.9180955E-02  4.8906502E+06 -3.6318439E+04 -1.4828058E+02  7.8701455E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  3.0787434E-02  4.6700705E+06 -3.7045910E+04 -9.4209548E+01  7.8790529E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  1.4527704E-02  4.4460993E+06 -3.7463864E+04 -4.5108522E+01  7.8879794E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  2.9713252E-04  4.2205041E+06 -3.7601997E+04 -9.3596744E-01  7.8968965E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02 -1.2009416E-02  3.9948753E+06 -3.7489695E+04  3.8370083E+01  7.9057300E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02 -2.2496834E-02  3.7706278E+06 -3.7155916E+04  7.2889741E+01  7.9143909E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02 -3.1269115E-02  3.5490043E+06 -3.6629089E+04  1.0271904E+02  7.9228834E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02 -3.8428800E-02  3.3310787E+06 -3.5937028E+04  1.2796791E+02  7.9311673E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02 -4.4076491E-02  3.1177600E+06 -3.5106850E+04  1.4875816E+02  7.9391865E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02 -4.8310442E-02  2.9097965E+06 -3.4164911E+04  1.6522171E+02  7.9469208E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02 -5.1226239E-02  2.7077810E+06 -3.3136749E+04  1.7749892E+02  7.9543742E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02 -5.2916546E-02  2.5121555E+06 -3.2047041E+04  1.8573708E+02  7.9615363E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02 -5.3470921E-02  2.3232165E+06 -3.0919562E+04  1.9008912E+02  2.0510133E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02 -5.3617518E-02  2.1411208E+06 -2.9770226E+04  1.9302307E+02  3.7430895E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02 -5.3558188E-02  1.9659738E+06 -2.8605498E+04  1.9521960E+02  3.7482925E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02 -5.3310039E-02  1.7978548E+06 -2.7429697E+04  1.9671404E+02  3.7533646E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02 -5.2889450E-02  1.6368175E+06 -2.6246928E+04  1.9754210E+02  3.7583890E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02 -5.2312077E-02  1.4828917E+06 -2.5061083E+04  1.9773965E+02  3.7628087E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02 -5.1592832E-02  1.3360845E+06 -2.3875836E+04  1.9734258E+02  3.7671723E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -5.0745907E-02  1.1963816E+06 -2.2694649E+04  1.9638666E+02  3.7715273E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -4.9784785E-02  1.0637487E+06 -2.1520766E+04  1.9490743E+02  3.7751899E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -4.8722224E-02  9.3813243E+05 -2.0357224E+04  1.9294001E+02  3.7792696E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -4.7570301E-02  8.1946201E+05 -1.9206847E+04  1.9051905E+02  3.7823426E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -4.6340381E-02  7.0765027E+05 -1.8072254E+04  1.8767854E+02  3.7861386E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -4.5043176E-02  6.0259496E+05 -1.6955863E+04  1.8445180E+02  3.7885906E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -4.3688710E-02  5.0417991E+05 -1.5859894E+04  1.8087126E+02  3.7918197E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -4.2286378E-02  4.1227623E+05 -1.4786375E+04  1.7696849E+02  3.7941171E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -4.0844927E-02  3.2674342E+05 -1.3737147E+04  1.7277404E+02  3.7962254E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -3.9372490E-02  2.4743047E+05 -1.2713873E+04  1.6831740E+02  3.7994887E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -3.7876610E-02  1.7417695E+05 -1.1718040E+04  1.6362695E+02  3.8000384E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -3.6364229E-02  1.0681400E+05 -1.0750969E+04  1.5872986E+02  3.8000384E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -3.4841728E-02  4.5165318E+04 -9.8138235E+03  1.5365202E+02  3.8000384E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -3.3314949E-02 -1.0951887E+04 -8.9076132E+03  1.4841810E+02  3.8000384E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -3.1789208E-02 -6.1726040E+04 -8.0332046E+03  1.4305143E+02  3.8000384E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -3.0269314E-02 -1.0735034E+05 -7.1913282E+03  1.3757403E+02  3.8000384E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -2.8759590E-02 -1.4802198E+05 -6.3825865E+03  1.3200652E+02  3.8000384E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -2.7263889E-02 -1.8394138E+05 -5.6074626E+03  1.2636813E+02  3.8000384E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -2.5785614E-02 -2.1531153E+05 -4.8663282E+03  1.2067667E+02  3.8000384E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -2.4327736E-02 -2.4233732E+05 -4.1594525E+03  1.1494855E+02  3.7997509E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -2.2892819E-02 -2.6522496E+05 -3.4870106E+03  1.0919875E+02  3.7985691E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -2.1483037E-02 -2.8418145E+05 -2.8490919E+03  1.0344082E+02  3.7977348E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -2.0100194E-02 -2.9941406E+05 -2.2457086E+03  9.7686944E+01  3.7971411E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -1.8745738E-02 -3.1112995E+05 -1.6768042E+03  9.1947845E+01  3.7967242E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -1.7420783E-02 -3.1953571E+05 -1.1422621E+03  8.6232875E+01  3.7964440E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -1.6126128E-02 -3.2483709E+05 -6.4191341E+02  8.0550008E+01  3.7962748E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.4862277E-02 -3.2723867E+05 -1.7554576E+02  7.4905876E+01  3.7962001E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -1.3629459E-02 -3.2694364E+05  2.5708926E+02  6.9305797E+01  3.7962095E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -1.2427645E-02 -3.2415360E+05  6.5626811E+02  6.3753818E+01  3.7962970E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -1.1256570E-02 -3.1906843E+05  1.0222878E+03  5.8252752E+01  3.7964603E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -1.0115752E-02 -3.1188615E+05  1.3554587E+03  5.2804224E+01  3.7966999E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -9.0045057E-03 -3.0280292E+05  1.6560976E+03  4.7408722E+01  3.7970192E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -7.9219688E-03 -2.9201298E+05  1.9245207E+03  4.2065655E+01  3.7974244E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -6.8671151E-03 -2.7970867E+05  2.1610379E+03  3.6773401E+01  3.7979248E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -5.8387746E-03 -2.6608052E+05  2.3659462E+03  3.1529383E+01  3.7985331E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -4.8356515E-03 -2.5131732E+05  2.5395248E+03  2.6330122E+01  3.7992667E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -3.8563419E-03 -2.3560623E+05  2.6820291E+03  2.1171317E+01  3.8000384E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -2.8993527E-03 -2.1913297E+05  2.7936868E+03  1.6047917E+01  3.8000384E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -1.9631233E-03 -2.0208198E+05  2.8746932E+03  1.0954228E+01  3.8000384E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -1.0460383E-03 -1.8463665E+05  2.9252078E+03  5.8839653E+00  3.8000384E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -1.4644498E-04 -1.6697949E+05  2.9453507E+03  8.3034301E-01  3.8000384E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02  7.3732937E-04 -1.4929244E+05  2.9352002E+03 -4.2138374E+00  3.8000384E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02  1.6069604E-03 -1.3175709E+05  2.8947904E+03 -9.2560917E+00  3.8000384E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02  2.4641092E-03 -1.1455496E+05  2.8241097E+03 -1.4304154E+01  3.8000384E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02  3.3104057E-03 -9.7867772E+04  2.7230996E+03 -1.9365873E+01  3.8000384E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  4.1474305E-03 -8.1877760E+04  2.5916547E+03 -2.4449103E+01  3.8000384E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  4.9766985E-03 -6.6767916E+04  2.4296226E+03 -2.9561589E+01  3.8000384E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  5.7996413E-03 -5.2722289E+04  2.2368053E+03 -3.4710853E+01  3.8000384E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02  6.6175893E-03 -3.9926252E+04  2.0129605E+03 -3.9904064E+01  3.8000384E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  7.4317549E-03 -2.8566762E+04  1.7578046E+03 -4.5147911E+01  3.8000384E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  8.2432142E-03 -1.8832597E+04  1.4710155E+03 -5.0448471E+01  3.8000384E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  9.0528894E-03 -1.0914576E+04  1.1522369E+03 -5.5811063E+01  3.8000384E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  9.8615306E-03 -5.0057542E+03  8.0108337E+02 -6.1240105E+01  3.8000384E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  1.0669698E-02 -1.3015758E+03  4.1714618E+02 -6.6738958E+01  3.8000384E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  1.1477741E-02  0.0000000E+00  0.0000000E+00 -7.2309769E+01  3.8000384E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  4.2337912E-01 -1.1776370E+07  1.5000000E+05 -7.6208242E+02  2.9681280E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  4.2266495E-01 -1.0889730E+07  1.4537430E+05 -7.7981683E+02  2.9681280E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  4.2062998E-01 -1.0030504E+07  1.4064988E+05 -7.9499066E+02  2.9681280E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  4.1737843E-01 -9.1992885E+06  1.3584203E+05 -8.0762726E+02  2.9681280E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  4.1301110E-01 -8.3965899E+06  1.3096586E+05 -8.1776198E+02  2.9681280E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  4.0762537E-01 -7.6228216E+06  1.2603625E+05 -8.2544137E+02  2.9681280E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  4.0131507E-01 -6.8783069E+06  1.2106776E+05 -8.3072220E+02  2.9681280E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  3.9417052E-01 -6.1632811E+06  1.1607458E+05 -8.3367065E+02  2.9681280E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  3.8627843E-01 -5.4778937E+06  1.1107048E+05 -8.3436141E+02  2.9681280E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  3.7772193E-01 -4.8222110E+06  1.0606877E+05 -8.3287686E+02  2.9681280E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  3.6858056E-01 -4.1962195E+06  1.0108222E+05 -8.2930625E+02  2.9681280E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  3.5893023E-01 -3.5998285E+06  9.6123065E+04 -8.2374488E+02  2.9681280E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  3.4884328E-01 -3.0328741E+06  9.1202951E+04 -8.1629328E+02  2.9681280E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  3.3838848E-01 -2.4951223E+06  8.6332901E+04 -8.0705653E+02  2.9681280E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  3.2763105E-01 -1.9862732E+06  8.1523301E+04 -7.9614346E+02  2.9681280E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  3.1663271E-01 -1.5059648E+06  7.6783873E+04 -7.8366596E+02  2.9681280E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  3.0545171E-01 -1.0537770E+06  7.2123660E+04 -7.6973832E+02  2.9681280E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  2.9414290E-01 -6.2923594E+05  6.7551016E+04 -7.5447655E+02  2.9681280E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  2.8275777E-01 -2.3181786E+05  6.3073593E+04 -7.3799779E+02  2.9681280E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  2.7134453E-01  1.3904636E+05  5.8698340E+04 -7.2041973E+02  2.9681280E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  2.5994815E-01  4.8396704E+05  5.4431501E+04 -7.0186000E+02  2.9681280E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  2.4861047E-01  8.0359140E+05  5.0278614E+04 -6.8243573E+02  3.6033704E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  2.3735307E-01  1.0986079E+06  4.6244661E+04 -6.6221507E+02  3.6032192E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  2.2620544E-01  1.3697299E+06  4.2334139E+04 -6.4129241E+02  3.6030273E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  2.1519466E-01  1.6176968E+06  3.8550980E+04 -6.1976062E+02  3.6028083E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  2.0434553E-01  1.8432716E+06  3.4898566E+04 -5.9771067E+02  3.6025799E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  1.9368059E-01  2.0472366E+06  3.1379740E+04 -5.7523135E+02  3.6023504E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  1.8322024E-01  2.2303911E+06  2.7996819E+04 -5.5240903E+02  3.6021205E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  1.7298280E-01  2.3935474E+06  2.4751609E+04 -5.2932738E+02  3.6018736E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  1.6298459E-01  2.5375282E+06  2.1645426E+04 -5.0606716E+02  3.6015959E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  1.5324002E-01  2.6631639E+06  1.8679106E+04 -4.8270608E+02  3.6012916E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  1.4376168E-01  2.7712890E+06  1.5853032E+04 -4.5931855E+02  3.6009090E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  1.3456039E-01  2.8627401E+06  1.3167150E+04 -4.3597565E+02  3.6005454E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  1.2564533E-01  2.9383529E+06  1.0620988E+04 -4.1274490E+02  3.6002282E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  1.1702409E-01  2.9989601E+06  8.2136827E+03 -3.8969021E+02  3.5998591E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  1.0870275E-01  3.0453884E+06  5.9439967E+03 -3.6687179E+02  3.5995864E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  1.0068599E-01  3.0784571E+06  3.8103431E+03 -3.4434609E+02  3.5993972E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  9.2977128E-02  3.0989753E+06  1.8108075E+03 -3.2216575E+02  3.5992818E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  8.5578224E-02  3.1077406E+06 -5.6828400E+01 -3.0037957E+02  3.5992330E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  7.8490161E-02  3.1055369E+06 -1.7950647E+03 -2.7903252E+02  3.5992452E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  7.1712716E-02  3.0931326E+06 -3.4066596E+03 -2.5816578E+02  3.5993145E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  6.5244643E-02  3.0712797E+06 -4.8946071E+03 -2.3781673E+02  3.5994379E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02  5.9083747E-02  3.0407118E+06 -6.2621143E+03 -2.1801903E+02  3.5996135E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02  5.3226954E-02  3.0021432E+06 -7.5125794E+03 -1.9880267E+02  3.5998402E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02  4.7670389E-02  2.9562676E+06 -8.6495697E+03 -1.8019407E+02  3.6001175E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02  4.2409441E-02  2.9037571E+06 -9.6768002E+03 -1.6221611E+02  3.6003898E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02  3.7438837E-02  2.8452617E+06 -1.0598113E+04 -1.4488830E+02  3.6006131E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02  3.2752711E-02  2.7814081E+06 -1.1417459E+04 -1.2822686E+02  3.6008676E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02  2.8344659E-02  2.7127993E+06 -1.2138874E+04 -1.1224485E+02  3.6011545E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02  2.4207800E-02  2.6400141E+06 -1.2766465E+04 -9.6952238E+01  3.6013455E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02  2.0334843E-02  2.5636066E+06 -1.3304390E+04 -8.2356116E+01  3.6015303E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02  1.6718139E-02  2.4841062E+06 -1.3756841E+04 -6.8460778E+01  3.6017347E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02  1.3349725E-02  2.4020171E+06 -1.4128027E+04 -5.5267861E+01  3.6018611E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02  1.0221389E-02  2.3178183E+06 -1.4422160E+04 -4.2776512E+01  3.6019889E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02  7.3247064E-03  2.2319637E+06 -1.4643440E+04 -3.0983508E+01  3.6021187E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02  4.6510892E-03  2.1448822E+06 -1.4796041E+04 -1.9883406E+01  3.6022229E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02  2.1918278E-03  2.0569776E+06 -1.4884097E+04 -9.4686961E+00  3.6023371E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -6.1869257E-05  1.9686295E+06 -1.4911693E+04  2.7005931E-01  3.6024385E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -2.1188366E-03  1.8801926E+06 -1.4882851E+04  9.3440695E+00  3.6025363E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -3.9879171E-03  1.7919983E+06 -1.4801520E+04  1.7766171E+01  3.6026398E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -5.6779290E-03  1.7043540E+06 -1.4671569E+04  2.5550681E+01  3.6027202E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -7.1976343E-03  1.6175443E+06 -1.4496778E+04  3.2713248E+01  3.6028084E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -8.5557112E-03  1.5318315E+06 -1.4280826E+04  3.9270714E+01  3.6028872E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -9.7607277E-03  1.4474559E+06 -1.4027291E+04  4.5240973E+01  3.6029562E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -1.0821117E-02  1.3646367E+06 -1.3739639E+04  5.0642829E+01  3.6030322E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -1.1745158E-02  1.2835725E+06 -1.3421223E+04  5.5495873E+01  3.6030878E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.2540952E-02  1.2044420E+06 -1.3075275E+04  5.9820340E+01  3.6031435E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -1.3216406E-02  1.1274048E+06 -1.2704903E+04  6.3636996E+01  3.6032051E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -1.3779221E-02  1.0526023E+06 -1.2313091E+04  6.6967012E+01  3.6032424E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -1.4236869E-02  9.8015796E+05 -1.1902694E+04  6.9831844E+01  3.6032833E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -1.4596592E-02  9.1017863E+05 -1.1476439E+04  7.2253129E+01  3.6033289E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -1.4865380E-02  8.4275494E+05 -1.1036922E+04  7.4252574E+01  3.6033554E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.5049972E-02  7.7796226E+05 -1.0586609E+04  7.5851857E+01  3.6033810E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -1.5156840E-02  7.1586137E+05 -1.0127835E+04  7.7072531E+01  3.6034100E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -1.5192190E-02  6.5649934E+05 -9.6628101E+03  7.7935934E+01  3.6034349E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -1.5161952E-02  5.9991021E+05 -9.1936130E+03  7.8463103E+01  3.6034460E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -1.5071781E-02  5.4611578E+05 -8.7221996E+03  7.8674698E+01  3.6034588E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -1.4927051E-02  4.9512636E+05 -8.2504027E+03  7.8590923E+01  3.6034735E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -1.4732856E-02  4.4694148E+05 -7.7799356E+03  7.8231464E+01  3.6034890E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -1.4494010E-02  4.0155061E+05 -7.3123949E+03  7.7615421E+01  3.6034882E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -1.4215047E-02  3.5893384E+05 -6.8492649E+03  7.6761255E+01  3.6034874E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -1.3900226E-02  3.1906254E+05 -6.3919209E+03  7.5686733E+01  3.6034863E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -1.3553530E-02  2.8190003E+05 -5.9416341E+03  7.4408880E+01  3.6034851E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -1.3178671E-02  2.4740216E+05 -5.4995756E+03  7.2943944E+01  3.6034836E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -1.2779096E-02  2.1551791E+05 -5.0668217E+03  7.1307354E+01  3.6034824E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -1.2357989E-02  1.8618995E+05 -4.6443586E+03  6.9513690E+01  3.6034824E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -1.1918282E-02  1.5935520E+05 -4.2330875E+03  6.7576660E+01  3.6034824E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02 -1.1462655E-02  1.3494524E+05 -3.8338303E+03  6.5509072E+01  3.6034824E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02 -1.0993546E-02  1.1288686E+05 -3.4473347E+03  6.3322824E+01  3.6034824E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02 -1.0513159E-02  9.3102473E+04 -3.0742795E+03  6.1028889E+01  3.6034824E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02 -1.0023471E-02  7.5510471E+04 -2.7152809E+03  5.8637306E+01  3.6034824E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02 -9.5262395E-03  6.0025642E+04 -2.3708975E+03  5.6157182E+01  3.6034824E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02 -9.0230110E-03  4.6559472E+04 -2.0416359E+03  5.3596686E+01  3.6034824E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02 -8.5151312E-03  3.5020457E+04 -1.7279566E+03  5.0963060E+01  3.6034824E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02 -8.0037526E-03  2.5314363E+04 -1.4302796E+03  4.8262628E+01  3.6034824E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02 -7.4898451E-03  1.7344459E+04 -1.1489893E+03  4.5500809E+01  3.6034824E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02 -6.9742047E-03  1.1011718E+04 -8.8444043E+02  4.2682133E+01  3.6034824E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02 -6.4574643E-03  6.2149835E+03 -6.3696323E+02  3.9810268E+01  3.6034824E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02 -5.9401030E-03  2.8511083E+03 -4.0686831E+02  3.6888040E+01  3.6034824E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02 -5.4224569E-03  8.1506009E+02 -1.9445179E+02  3.3917468E+01  3.6034824E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02 -4.9047293E-03  0.0000000E+00  0.0000000E+00  3.0899794E+01  3.6034824E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 3
  4.0000000E+04  2.3239376E-01  2.2398344E+06  4.0000000E+04 -1.5448358E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  1.5000000E+05  1.1137877E+00  6.4131577E+06  1.5000000E+05 -8.0036429E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  1.5000000E+05  4.2337912E-01 -1.1776370E+07  1.5000000E+05  1.3877788E-17     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
