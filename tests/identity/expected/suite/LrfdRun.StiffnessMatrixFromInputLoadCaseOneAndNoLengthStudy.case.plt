    3    1    0    1                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            1.1000000E+01  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.1595914E-01  1.4249732E-06  2.3750000E+04 -3.7915096E+02  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  2.9781254E-01  1.6137202E+05  2.1098506E+04 -3.5737504E+02  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  2.7977909E-01  3.0421647E+05  1.8603311E+04 -3.3573491E+02  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  2.6195896E-01  4.2965408E+05  1.6263002E+04 -3.1435076E+02  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  2.4444011E-01  5.3879243E+05  1.4075358E+04 -2.9332814E+02  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  2.2729907E-01  6.3272050E+05  1.2037445E+04 -2.7275888E+02  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  2.1060169E-01  7.1250386E+05  1.0145714E+04 -2.5272203E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  1.9440393E-01  7.7918062E+05  8.3960893E+03 -2.3328471E+02  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  1.7875253E-01  8.3375789E+05  6.7840535E+03 -2.1450303E+02  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  1.6368577E-01  8.7720889E+05  5.3047200E+03 -1.9642292E+02  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  1.4923411E-01  9.1047056E+05  3.9529062E+03 -1.7908093E+02  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  1.3542088E-01  9.3444165E+05  2.7231966E+03 -1.6250506E+02  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  1.2226289E-01  9.4998128E+05  1.6100028E+03 -1.4671546E+02  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  1.0977103E-01  9.5790784E+05  6.0761626E+02 -1.3172523E+02  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  9.7950861E-02  9.5899838E+05 -2.8974230E+02 -1.1754103E+02  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  8.6803149E-02  9.5398820E+05 -1.0878796E+03 -1.0416378E+02  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  7.6324380E-02  9.4357081E+05 -1.7925906E+03 -9.1589256E+01  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  6.6507250E-02  9.2839815E+05 -2.4096232E+03 -7.9808700E+01  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  5.7341118E-02  9.0908105E+05 -2.9446481E+03 -6.8809342E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  4.8812441E-02  8.8618986E+05 -3.4032315E+03 -5.8574929E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  4.0905165E-02  8.6025531E+05 -3.7908116E+03 -4.9086198E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  3.3601106E-02  8.3176950E+05 -4.1126787E+03 -4.0321327E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02  2.6880290E-02  8.0118701E+05 -4.3739583E+03 -3.2256348E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02  2.0721271E-02  7.6892618E+05 -4.5795970E+03 -2.4865525E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02  1.5101428E-02  7.3537038E+05 -4.7343511E+03 -1.8121714E+01  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02  9.9972325E-03  7.0086948E+05 -4.8427773E+03 -1.1996679E+01  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02  5.3844909E-03  6.6574127E+05 -4.9092264E+03 -6.4613891E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02  1.2385716E-03  6.3027297E+05 -4.9378380E+03 -1.4862859E+00  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -2.4653961E-03  5.9472276E+05 -4.9325381E+03  2.9584754E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -5.7523403E-03  5.5932132E+05 -4.8970375E+03  6.9028083E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -8.6470846E-03  5.2427341E+05 -4.8348320E+03  1.0376501E+01  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -1.1174205E-02  4.8975938E+05 -4.7492040E+03  1.3409046E+01  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -1.3357903E-02  4.5593670E+05 -4.6432253E+03  1.6029483E+01  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -1.5221894E-02  4.2294146E+05 -4.5197606E+03  1.8266273E+01  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -1.6789317E-02  3.9088989E+05 -4.3814721E+03  2.0147180E+01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -1.8082645E-02  3.5987973E+05 -4.2308253E+03  2.1699174E+01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -1.9123623E-02  3.2999168E+05 -4.0700942E+03  2.2948347E+01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -1.9933208E-02  3.0129073E+05 -3.9013687E+03  2.3919850E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -2.0531526E-02  2.7382746E+05 -3.7265610E+03  2.4637832E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -2.0937835E-02  2.4763930E+05 -3.5474134E+03  2.5125402E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -2.1170497E-02  2.2275174E+05 -3.3655054E+03  2.5404597E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -2.1246965E-02  1.9917943E+05 -3.1822620E+03  2.5496358E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -2.1183766E-02  1.7692731E+05 -2.9989612E+03  2.5420519E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -2.0996505E-02  1.5599163E+05 -2.8167424E+03  2.5195806E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -2.0699861E-02  1.3636090E+05 -2.6366141E+03  2.4839834E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -2.0307601E-02  1.1801681E+05 -2.4594619E+03  2.4369121E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -1.9832586E-02  1.0093510E+05 -2.2860563E+03  2.3799103E+01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -1.9286795E-02  8.5086369E+04 -2.1170606E+03  2.3144153E+01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -1.8681340E-02  7.0436769E+04 -1.9530382E+03  2.2417608E+01  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -1.8026495E-02  5.6948755E+04 -1.7944604E+03  2.1631794E+01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -1.7331717E-02  4.4581694E+04 -1.6417129E+03  2.0798060E+01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -1.6605678E-02  3.3292460E+04 -1.4951033E+03  1.9926814E+01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -1.5856294E-02  2.3035976E+04 -1.3548676E+03  1.9027553E+01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -1.5090757E-02  1.3765702E+04 -1.2211764E+03  1.8108909E+01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -1.4315568E-02  5.4340883E+03 -1.0941410E+03  1.7178681E+01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.3536568E-02 -2.0070248E+03 -9.7381982E+02  1.6243882E+01  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -1.2758975E-02 -8.6060395E+03 -8.6022307E+02  1.5310770E+01  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02 -1.1987417E-02 -1.4411278E+04 -7.5331865E+02  1.4384901E+01  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02 -1.1225965E-02 -1.9470691E+04 -6.5303684E+02  1.3471158E+01  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02 -1.0478165E-02 -2.3831610E+04 -5.5927500E+02  1.2573798E+01  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02 -9.7470764E-03 -2.7540519E+04 -4.7190195E+02  1.1696492E+01  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02 -9.0352992E-03 -3.0642870E+04 -3.9076209E+02  1.0842359E+01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02 -8.3450090E-03 -3.3182916E+04 -3.1567916E+02  1.0014011E+01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02 -7.6779869E-03 -3.5203580E+04 -2.4645982E+02  9.2135843E+00  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02 -7.0356498E-03 -3.6746340E+04 -1.8289691E+02  8.4427797E+00  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02 -6.4190794E-03 -3.7851143E+04 -1.2477248E+02  7.7028953E+00  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02 -5.8290506E-03 -3.8556336E+04 -7.1860556E+01  6.9948607E+00  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02 -5.2660576E-03 -3.8898619E+04 -2.3929688E+01  6.3192692E+00  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02 -4.7303407E-03 -3.8913010E+04  1.9254753E+01  5.6764088E+00  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02 -4.2219098E-03 -3.8632836E+04  5.7928475E+01  5.0662918E+00  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02 -3.7405685E-03 -3.8089727E+04  9.2326381E+01  4.4886823E+00  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02 -3.2859360E-03 -3.7313632E+04  1.2268088E+02  3.9431233E+00  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02 -2.8574681E-03 -3.6332837E+04  1.4922039E+02  3.4289617E+00  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -2.4544770E-03 -3.5174004E+04  1.7216799E+02  2.9453724E+00  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -2.0761501E-03 -3.3862212E+04  1.9174030E+02  2.4913802E+00  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -1.7215677E-03 -3.2421006E+04  2.0814644E+02  2.0658812E+00  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -1.3897191E-03 -3.0872454E+04  2.2158720E+02  1.6676629E+00  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -1.0795184E-03 -2.9237213E+04  2.3225431E+02  1.2954221E+00  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -7.8981908E-04 -2.7534591E+04  2.4032984E+02  9.4778290E-01  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -5.1942720E-04 -2.5782624E+04  2.4598579E+02  6.2331263E-01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -2.6711426E-04 -2.3998145E+04  2.4938365E+02  3.2053711E-01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -3.1628980E-05 -2.2196865E+04  2.5067422E+02  3.7954776E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02  1.8829171E-04 -2.0393446E+04  2.4999743E+02 -2.2595005E-01  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02  3.9391237E-04 -1.8601583E+04  2.4748231E+02 -4.7269485E-01  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02  5.8648949E-04 -1.6834081E+04  2.4324698E+02 -7.0378738E-01  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02  7.6726243E-04 -1.5102933E+04  2.3739877E+02 -9.2071491E-01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02  9.3744509E-04 -1.3419399E+04  2.3003443E+02 -1.1249341E+00  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02  1.0982180E-03 -1.1794078E+04  2.2124037E+02 -1.3178616E+00  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02  1.2507208E-03 -1.0236984E+04  2.1109295E+02 -1.5008649E+00  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02  1.3960454E-03 -8.7576158E+03  1.9965892E+02 -1.6752544E+00  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  1.5352290E-03 -7.3650251E+03  1.8699582E+02 -1.8422748E+00  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  1.6692483E-03 -6.0678812E+03  1.7315247E+02 -2.0030979E+00  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02  1.7990127E-03 -4.8745311E+03  1.5816959E+02 -2.1588152E+00  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  1.9253591E-03 -3.7930564E+03  1.4208030E+02 -2.3104309E+00  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  2.0490457E-03 -2.8313252E+03  1.2491087E+02 -2.4588549E+00  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  2.1707470E-03 -1.9970391E+03  1.0668137E+02 -2.6048964E+00  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  2.2910480E-03 -1.2977755E+03  8.7406413E+01 -2.7492576E+00  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  2.4104390E-03 -7.4102337E+02  6.7095989E+01 -2.8925267E+00  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  2.5293103E-03 -3.3421412E+02  4.5756273E+01 -3.0351724E+00  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  2.6479473E-03 -8.4745636E+01  2.3390520E+01 -3.1775368E+00  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  2.7665249E-03  0.0000000E+00  0.0000000E+00 -3.3198298E+00  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  2.3750000E+04  3.1595914E-01  9.5899838E+05  2.3750000E+04 -2.5203612E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
   20  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  2.0000000E+02  1.0000000E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  1.3314101E-03  8.4810197E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  6.0205999E+02  3.0103000E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  4.0079438E-03  2.5530413E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  9.5424251E+02  4.7712125E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  6.3524406E-03  4.0464748E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.2041200E+03  6.0205999E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  8.0158876E-03  5.1060827E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.3979400E+03  6.9897000E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  9.3061573E-03  5.9279784E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.5563025E+03  7.7815125E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  1.0360384E-02  6.5995161E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.6901961E+03  8.4509804E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  1.1251721E-02  7.1672932E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.8061800E+03  9.0308999E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  1.2023831E-02  7.6591240E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.9084850E+03  9.5424251E+02  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  1.2704881E-02  8.0929496E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  2.0000000E+03  1.0000000E+03  1.5021668E+05  9.4027959E+06  9.4027959E+06  1.1791035E+09  1.3314101E-02  8.4810197E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
